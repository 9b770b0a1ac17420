#pragma once
// The noun list as the check reads it, in one walk over its bytes: its entries as views into
// those bytes, where each came from, which lines were skipped, and what the lines' columns say.
// The drill's own reader cuts the lines the same way.

#include "check/listlines.h"
#include "check/textfindings.h"
#include "text/utf8text.h"
#include "wordlists/lines.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

// The noun's columns; the code letter is the character after them.
inline constexpr std::size_t NounFieldChars = 30;

struct TNounWalk {
    std::vector<TNounEntry> Nouns; // views into the bytes walked
    std::int32_t NounCount = 0;
    std::int32_t NonRegularCount = 0;
    TListLines Lines;                 // EntryLines and Skipped; no Malformed
    std::vector<TLineFinding> Layout; // the entries' column findings, in line order
};

// Calls `onEntry(line, number, entry)` for each entry line of the noun file's `bytes` and
// `onShort(line, number)` for each line too short to hold a code, as the drill's reader cuts them.
template <typename OnEntry, typename OnShort>
void ForEachNounLine(std::string_view bytes, OnEntry&& onEntry, OnShort&& onShort) {
    ForEachLine(TextBeforeEof(bytes), [&](std::string_view line, std::int64_t number) {
        if (line.empty() || line.front() == '#') {
            return;
        }
        const std::size_t code = Utf8ByteOffset(line, NounFieldChars);
        if (code >= line.size()) {
            onShort(line, number);
            return;
        }
        onEntry(line, number, TNounEntry{Utf8Trim(line.substr(0, code)), line[code]});
    });
}

// Walks `bytes`, the whole noun file, which must outlive the views.
void WalkNouns(std::string_view bytes, TNounWalk& walk);

// The masculines of `nouns` copied one after another into `packed`, at which the views then
// point: the file's bytes, three times as many with their padding, can go. `packed` must not be
// moved from while the views are in use (a short string moves its bytes).
void PackMasculines(std::vector<TNounEntry>& nouns, std::string& packed);

// For each noun, the position of the first noun with the same masculine (its own when it is the
// first): a list that repeats its nouns is then checked once per distinct noun.
std::vector<std::uint32_t> FirstEntries(const std::vector<TNounEntry>& nouns);

} // namespace varlenc
