#include "check/textfindings.h"

#include "text/hiddenchars.h"
#include "text/utf8checks.h"
#include "text/utf8text.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

namespace varlenc {

namespace {

// What a list saved in another encoding, or damaged by a copy, leaves in an entry.
std::optional<TFindingKind> BadText(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        return TFindingKind::NulByte;
    }
    if (!IsUtf8(text)) {
        return TFindingKind::NotUtf8;
    }
    return std::nullopt;
}

// Every distinct combining mark, in the order they come: "U+0301, U+0300".
std::optional<TFinding> FindCombiningMarks(std::string_view text) {
    TFinding finding{TFindingKind::DecomposedLetter, {}, 0};
    std::vector<unsigned> seen;
    std::size_t at = 0;
    for (unsigned mark; (mark = FindCombiningMark(text, at, at)) != 0; at += 2) {
        if (std::find(seen.begin(), seen.end(), mark) == seen.end()) {
            seen.push_back(mark);
            finding.Detail.append(seen.size() == 1 ? "" : ", ");
            AppendCodePointName(finding.Detail, mark);
        }
    }
    if (seen.empty()) {
        return std::nullopt;
    }
    finding.Count = static_cast<int>(seen.size());
    return finding;
}

TFindingKind HiddenFindingKind(THiddenKind kind) {
    switch (kind) {
    case THiddenKind::C1Control:
        return TFindingKind::C1Control;
    case THiddenKind::BidiControl:
        return TFindingKind::BidiControl;
    default:
        return TFindingKind::ZeroWidthCharacter;
    }
}

// The characters that a display would obey in a text: each distinct one of the first kind met,
// "U+202E, U+2066". C0 controls are left out: the report escapes them, and the readers cut a
// line at them or trim them.
std::optional<TFinding> FindHidden(std::string_view text) {
    std::optional<TFinding> finding;
    std::vector<std::uint32_t> seen;
    THiddenKind kind = THiddenKind::None;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80 || !MayStartHidden(byte)) {
            continue;
        }
        const THiddenChar hidden = HiddenCharAt(text, at);
        if (hidden.Kind == THiddenKind::None ||
            (kind != THiddenKind::None && hidden.Kind != kind) ||
            std::find(seen.begin(), seen.end(), hidden.CodePoint) != seen.end()) {
            continue;
        }
        if (!finding) {
            kind = hidden.Kind;
            finding = TFinding{HiddenFindingKind(kind), {}, 0};
        }
        finding->Detail.append(seen.empty() ? "" : ", ");
        AppendCodePointName(finding->Detail, hidden.CodePoint);
        seen.push_back(hidden.CodePoint);
    }
    if (finding) {
        finding->Count = static_cast<int>(seen.size());
    }
    return finding;
}

} // namespace

// A byte-order mark tells how a file was saved: UTF-16 is no list at all, and a UTF-8 mark
// shifts the columns of the noun file's first line by one.
void FindFileHeadProblems(std::string_view bytes, bool hasColumns,
                          std::vector<TLineFinding>& findings) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        findings.push_back({1, {}, {TFindingKind::Utf16File}, false});
    } else if (hasColumns && bytes.starts_with("\xEF\xBB\xBF")) {
        findings.push_back({1, {}, {TFindingKind::Utf8Mark}, false});
    }
}

std::optional<TFinding> FindUntypable(std::string_view text) {
    if (IsAscii(text)) {
        return std::nullopt;
    }
    // Only these lead bytes start a combining mark or an overlong form; French text has none.
    static constexpr std::array<bool, 256> Leads = [] {
        std::array<bool, 256> leads{};
        for (const unsigned char byte : {0xC0, 0xC1, 0xCC, 0xCD, 0xE0, 0xF0}) {
            leads[byte] = true;
        }
        return leads;
    }();
    const bool suspect = std::any_of(text.begin(), text.end(),
                                     [](char c) { return Leads[static_cast<unsigned char>(c)]; });
    if (!suspect) {
        return std::nullopt;
    }
    if (std::optional<TFinding> marks = FindCombiningMarks(text)) {
        return marks;
    }
    if (const std::size_t at = FindOverlong(text); at != std::string_view::npos) {
        TFinding finding{TFindingKind::OverlongForm};
        const std::size_t size = CharBytes(text, at);
        for (std::size_t k = 0; k < size; ++k) {
            finding.Detail.append(k == 0 ? "" : " ");
            AppendHexByte(finding.Detail, static_cast<unsigned char>(text[at + k]));
        }
        return finding;
    }
    return std::nullopt;
}

std::optional<TNounTextFinding> NounTextProblem(std::string_view masculine, bool fileIsUtf8) {
    if (masculine.find('\0') != std::string_view::npos) {
        return TNounTextFinding{{TFindingKind::NulByte}};
    }
    // Most nouns: no hidden, untypable or ill-formed character can be there.
    const bool ascii = IsAscii(masculine);
    if (ascii) {
        if (masculine.empty()) {
            return TNounTextFinding{{TFindingKind::NoNoun}};
        }
        if (masculine.size() == 30) {
            return TNounTextFinding{{TFindingKind::MayBeCut}};
        }
        return std::nullopt;
    }
    // The learner would see another word, or none, and could not type the reply.
    if (std::optional<TFinding> hidden = FindHidden(masculine)) {
        return TNounTextFinding{std::move(*hidden), true, true};
    }
    if (FindUntypable(masculine)) {
        return std::nullopt; // the noun's line of the report says it
    }
    if (!fileIsUtf8 && !IsUtf8(masculine)) {
        return TNounTextFinding{{TFindingKind::NotUtf8}};
    }
    if (masculine.empty()) {
        return TNounTextFinding{{TFindingKind::NoNoun}};
    }
    if (masculine.size() >= 30 && Utf8Length(masculine) == 30) {
        // The reader cuts a longer noun after column 30 and takes the next character as its
        // code letter.
        return TNounTextFinding{{TFindingKind::MayBeCut}};
    }
    return std::nullopt;
}

namespace {

// The first finding about the bytes of an irregular entry's parts.
std::optional<TLineFinding> IrregularTextProblem(const TIrregular& entry, std::int64_t line) {
    for (const std::string* part : {&entry.Masculine, &entry.Feminine1, &entry.Feminine2}) {
        const bool hasNul = part->find('\0') != std::string::npos;
        if (IsAscii(*part)) {
            // Nothing hidden, untypable or ill-formed can be there.
            if (hasNul) {
                return TLineFinding{line, entry.Masculine, {TFindingKind::NulByte}, false};
            }
            continue;
        }
        if (std::optional<TFinding> hidden = hasNul ? std::nullopt : FindHidden(*part)) {
            return TLineFinding{line, entry.Masculine, std::move(*hidden), true, true};
        }
        if (std::optional<TFinding> untypable = hasNul ? std::nullopt : FindUntypable(*part)) {
            return TLineFinding{line, entry.Masculine, std::move(*untypable), true};
        }
        if (const std::optional<TFindingKind> bad = BadText(*part)) {
            return TLineFinding{line, entry.Masculine, {*bad}, false};
        }
    }
    return std::nullopt;
}

} // namespace

void FindNounTextProblems(const std::vector<TNounEntry>& nouns, const TListLines& lines,
                          const std::vector<std::uint32_t>& firstEntries, bool fileIsUtf8,
                          std::vector<TLineFinding>& findings) {
    // Only the first entries that have a finding; most have none.
    std::unordered_map<std::uint32_t, TNounTextFinding> firstFindings;
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        const std::string_view masculine = nouns[i].Masculine;
        const std::uint32_t first = firstEntries[i];
        const TNounTextFinding* what = nullptr;
        if (first == i) {
            if (std::optional<TNounTextFinding> found = NounTextProblem(masculine, fileIsUtf8)) {
                what = &firstFindings.emplace(first, std::move(*found)).first->second;
            }
        } else if (!firstFindings.empty()) {
            if (const auto found = firstFindings.find(first); found != firstFindings.end()) {
                what = &found->second;
            }
        }
        if (what != nullptr) {
            findings.push_back({lines.EntryLines[i], std::string(masculine), what->What,
                                what->Problem, what->Quote});
        }
    }
}

void FindIrregularTextProblems(const TIrregulars& irregulars, const TListLines& lines,
                               std::vector<TLineFinding>& findings) {
    for (std::size_t i = 0; i < irregulars.size(); ++i) {
        if (std::optional<TLineFinding> found =
                IrregularTextProblem(irregulars[i], lines.EntryLines[i])) {
            findings.push_back(std::move(*found));
        }
    }
}

namespace {

bool IsBlankOrControl(unsigned char byte) {
    return byte <= 0x20 || byte == 0x7F;
}

} // namespace

bool MayHaveLayoutProblem(std::string_view masculine, char code) {
    return code == ' ' || code == '\t' || masculine.find('\t') != std::string_view::npos;
}

std::optional<TLineFinding> EntryLayoutProblem(std::string_view line, std::int64_t number,
                                               std::string_view masculine, char code) {
    const std::size_t codeAt = Utf8ByteOffset(line, 30);
    const bool badCode = code == ' ' || code == '\t';
    if (line.substr(0, codeAt + 1).find('\t') != std::string_view::npos) {
        // The drill still reads the code in column 31; only a code that the tab moved is wrong.
        return TLineFinding{
            number, std::string(masculine), {TFindingKind::TabInNoun}, badCode, true};
    }
    const std::size_t nextAt = codeAt + CharBytes(line, codeAt);
    if (code == ' ' && nextAt < line.size() &&
        !IsBlankOrControl(static_cast<unsigned char>(line[nextAt]))) {
        TFinding finding{TFindingKind::CodeInColumn32,
                         std::string(line.substr(nextAt, CharBytes(line, nextAt)))};
        return TLineFinding{number, std::string(masculine), std::move(finding), true, true};
    }
    return std::nullopt;
}

void FindSkippedLineProblem(std::string_view line, TSkippedLine& skipped) {
    if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos) {
        skipped.Reason = {TFindingKind::TabInNoun};
        skipped.Text = Utf8Trim(line.substr(0, tab));
    }
}

} // namespace varlenc
