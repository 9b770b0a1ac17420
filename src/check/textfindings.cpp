#include "check/textfindings.h"

#include "text/utf8checks.h"
#include "text/utf8text.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace varlenc {

namespace {

// What a list saved in another encoding, or damaged by a copy, leaves in an entry.
std::string BadText(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        return "NUL byte in the entry";
    }
    if (!IsUtf8(text)) {
        return "not valid UTF-8 (saved in another encoding?)";
    }
    return {};
}

} // namespace

// A byte-order mark tells how a file was saved: UTF-16 is no list at all, and a UTF-8 mark
// shifts the columns of the noun file's first line by one.
void FindFileHeadProblems(std::string_view bytes, bool hasColumns,
                          std::vector<TLineFinding>& findings) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        findings.push_back({1,
                            {},
                            "the file is UTF-16 (it starts with a UTF-16 byte-order mark); "
                            "save it as UTF-8",
                            false});
    } else if (hasColumns && bytes.starts_with("\xEF\xBB\xBF")) {
        findings.push_back({1,
                            {},
                            "the file starts with a UTF-8 byte-order mark, which shifts the "
                            "columns of its first line by one; save it without the mark",
                            false});
    }
}

std::string UntypableText(std::string_view text) {
    // Only these lead bytes start a combining mark or an overlong form; French text has none.
    const bool suspect = std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == 0xC0 || byte == 0xC1 || byte == 0xCC || byte == 0xCD || byte == 0xE0 ||
               byte == 0xF0;
    });
    if (!suspect) {
        return {};
    }
    if (const unsigned mark = FindCombiningMark(text); mark != 0) {
        std::string what = "decomposed letter (combining mark U+";
        AppendHexByte(what, static_cast<unsigned char>(mark >> 8));
        AppendHexByte(what, static_cast<unsigned char>(mark & 0xFF));
        return what + "): write the accented letter as one character";
    }
    if (const std::size_t at = FindOverlong(text); at != std::string_view::npos) {
        std::string what = "overlong UTF-8 form (";
        const std::size_t size = CharBytes(text, at);
        for (std::size_t k = 0; k < size; ++k) {
            const auto byte = static_cast<unsigned char>(text[at + k]);
            what.append(k == 0 ? "" : " ");
            AppendHexByte(what, byte);
        }
        return what + "): no keyboard types it";
    }
    return {};
}

namespace {

// What is wrong with the bytes of a noun's masculine, or empty.
std::string_view NounTextProblem(const std::string& masculine) {
    if (masculine.find('\0') != std::string::npos) {
        return "NUL byte in the entry";
    }
    if (!UntypableText(masculine).empty()) {
        return {}; // the noun's line of the report says it
    }
    if (!IsUtf8(masculine)) {
        return "not valid UTF-8 (saved in another encoding?)";
    }
    if (masculine.empty()) {
        return "no noun in columns 1-30";
    }
    if (Utf8Length(masculine) == 30) {
        // The reader cuts a longer noun after column 30 and takes the next character as its
        // code letter.
        return "the noun fills all 30 columns: it may have been cut";
    }
    return {};
}

} // namespace

void FindTextProblems(const TNouns& nouns, const TListLines& nounLines,
                      const std::vector<std::uint32_t>& firstEntries, const TIrregulars& irregulars,
                      const TListLines& irregularLines, TTextFindings& findings) {
    // Only the first entries that have a finding; most have none.
    std::unordered_map<std::uint32_t, std::string_view> firstFindings;
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        const std::string& masculine = nouns[i].Masculine;
        const std::uint32_t first = firstEntries[i];
        std::string_view what;
        if (first == i) {
            what = NounTextProblem(masculine);
            if (!what.empty()) {
                firstFindings.emplace(first, what);
            }
        } else if (const auto found = firstFindings.find(first); found != firstFindings.end()) {
            what = found->second;
        }
        if (!what.empty()) {
            findings.Nouns.push_back(
                {nounLines.EntryLines[i], masculine, std::string(what), false});
        }
    }
    for (std::size_t i = 0; i < irregulars.size(); ++i) {
        const TIrregular& entry = irregulars[i];
        for (const std::string* part : {&entry.Masculine, &entry.Feminine1, &entry.Feminine2}) {
            const bool hasNul = part->find('\0') != std::string::npos;
            std::string untypable = hasNul ? std::string() : UntypableText(*part);
            if (!untypable.empty()) {
                findings.Irregulars.push_back(
                    {irregularLines.EntryLines[i], entry.Masculine, std::move(untypable), true});
                break;
            }
            if (std::string bad = BadText(*part); !bad.empty()) {
                findings.Irregulars.push_back(
                    {irregularLines.EntryLines[i], entry.Masculine, std::move(bad), false});
                break;
            }
        }
    }
}

} // namespace varlenc
