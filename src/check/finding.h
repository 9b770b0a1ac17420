#pragma once
// What the checker finds, as a kind and its details, and the one table that words each kind: in
// English for varlenc-check, in French for the drill's check window.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varlenc {

enum class TFindingKind : std::uint8_t {
    // A noun's problem column.
    MissingIrregular,    // an I noun without its entry
    UnreadableIrregular, // its entry is there, in another encoding
    NoFeminine,          // the drill leaves the noun out of its draw
    DecomposedLetter,    // Detail: the combining marks, "U+0301, U+0300"
    OverlongForm,        // Detail: the bytes, "C0 A0"
    UnknownWords,        // Detail: the words, "X, Y"
    // A line of a list.
    ShortLine,
    TabInNoun,
    CodeInColumn32, // Detail: the code letter
    NoSeparator,
    Utf16File,
    Utf8Mark,
    NulByte,
    NotUtf8,
    NoNoun,
    MayBeCut,
    // Characters a terminal or a window obeys instead of showing. Detail: the code points.
    C1Control,
    BidiControl,
    ZeroWidthCharacter,
    UnusedIrregular,
    OverriddenIrregular,
    ListedTwice, // Detail: the first line's number
    // What leaves the spelling unchecked. Detail: the file.
    DictionaryUnreadable,
    AcceptedWordsUnreadable,
};

inline constexpr int FindingKindCount = static_cast<int>(TFindingKind::AcceptedWordsUnreadable) + 1;

struct TFinding {
    TFinding() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a kind alone is a finding without details
    TFinding(TFindingKind kind, std::string detail = {}, int count = 1)
        : Kind(kind), Detail(std::move(detail)), Count(count) {}

    TFindingKind Kind = TFindingKind::ShortLine;
    std::string Detail; // what the wording names, empty for most kinds
    int Count = 1;      // how many things Detail lists: the wording's singular or plural

    bool operator==(const TFinding&) const = default;
};

enum class TLanguage { English, French };

// Appends the finding as `language` words it.
void AppendFinding(std::string& out, const TFinding& finding, TLanguage language);
std::string FindingText(const TFinding& finding, TLanguage language);

// Appends several findings about one entry, "; " between them (" ; " in French).
void AppendFindings(std::string& out, const std::vector<TFinding>& findings, TLanguage language);

} // namespace varlenc
