#include "check/textfindings.h"

#include "text/utf8text.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace varlenc {

namespace {

constexpr char Hex[] = "0123456789ABCDEF";

bool IsContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// Byte offset of the first overlong form (a character spelt in more bytes than it needs), or
// npos.
std::size_t FindOverlong(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at += CharBytes(text, at)) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0xC0 || CharBytes(text, at) == 1) {
            continue;
        }
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if (lead == 0xC0 || lead == 0xC1 || (lead == 0xE0 && next < 0xA0) ||
            (lead == 0xF0 && next < 0x90)) {
            return at;
        }
    }
    return std::string_view::npos;
}

// The first combining mark U+0300-U+036F (CC 80 - CD AF), as its code point, or 0.
unsigned FindCombiningMark(std::string_view text) {
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if ((lead == 0xCC || lead == 0xCD) && IsContinuation(next) &&
            (lead == 0xCC || next <= 0xAF)) {
            return ((lead & 0x1FU) << 6) | (next & 0x3FU);
        }
    }
    return 0;
}

bool NeedsEscape(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == '\\';
}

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
        std::string what = "decomposed letter (combining mark U+0";
        what.push_back(Hex[(mark >> 8) & 0xF]);
        what.push_back(Hex[(mark >> 4) & 0xF]);
        what.push_back(Hex[mark & 0xF]);
        return what + "): write the accented letter as one character";
    }
    if (const std::size_t at = FindOverlong(text); at != std::string_view::npos) {
        std::string what = "overlong UTF-8 form (";
        const std::size_t size = CharBytes(text, at);
        for (std::size_t k = 0; k < size; ++k) {
            const auto byte = static_cast<unsigned char>(text[at + k]);
            what.append(k == 0 ? "" : " ").push_back(Hex[byte >> 4]);
            what.push_back(Hex[byte & 0xF]);
        }
        return what + "): no keyboard types it";
    }
    return {};
}

namespace {

// Bytes of the well-formed UTF-8 sequence at `at` (1 for ASCII), or 0.
std::size_t WellFormedLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t more = 0;
    // The range of the second byte narrows for the leads that could start an overlong form, a
    // surrogate or a code point above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() - at - 1 < more) {
        return 0;
    }
    for (std::size_t k = 1; k <= more; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
            return 0;
        }
    }
    return more + 1;
}

} // namespace

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = WellFormedLength(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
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

void AppendField(std::string& out, std::string_view field) {
    const auto appendHex = [&out](unsigned char byte) {
        out.append("\\x").push_back(Hex[byte >> 4]);
        out.push_back(Hex[byte & 0xF]);
    };
    // Bytes that stand as they are go out in runs, the others one by one as escapes.
    std::size_t run = 0;
    for (std::size_t i = 0; i < field.size();) {
        const auto byte = static_cast<unsigned char>(field[i]);
        if (byte >= 0x80) {
            // A byte that starts no well-formed sequence would make the line invalid UTF-8.
            if (const std::size_t length = WellFormedLength(field, i); length != 0) {
                i += length;
                continue;
            }
        } else if (!NeedsEscape(byte)) {
            ++i;
            continue;
        }
        out.append(field.substr(run, i - run));
        if (byte == '\\') {
            out.append("\\\\");
        } else if (byte == '\t') {
            out.append("\\t");
        } else {
            appendHex(byte);
        }
        run = ++i;
    }
    out.append(field.substr(run));
}

void AppendCode(std::string& out, char code) {
    const auto byte = static_cast<unsigned char>(code);
    if (byte >= 0x80) {
        out.append("\\x").push_back(Hex[byte >> 4]);
        out.push_back(Hex[byte & 0xF]);
    } else {
        AppendField(out, std::string_view(&code, 1));
    }
}

} // namespace varlenc
