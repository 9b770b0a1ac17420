#include "check/textfindings.h"

#include "text/utf8text.h"

#include <string>

namespace varlenc {

namespace {

constexpr char Hex[] = "0123456789ABCDEF";

bool NeedsEscape(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == '\\';
}

// What a list saved in another encoding, or damaged by a copy, leaves in an entry.
std::string_view BadText(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        return "NUL byte in the entry";
    }
    if (!IsUtf8(text)) {
        return "not valid UTF-8 (saved in another encoding?)";
    }
    return {};
}

// A byte-order mark tells how a file was saved: UTF-16 is no list at all, and a UTF-8 mark
// shifts the columns of the noun file's first line by one.
void CheckFileHead(std::string_view bytes, bool hasColumns, std::vector<TSkippedLine>& findings) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        findings.push_back({1, "the file is UTF-16 (it starts with a UTF-16 byte-order mark); "
                               "save it as UTF-8"});
    } else if (hasColumns && bytes.starts_with("\xEF\xBB\xBF")) {
        findings.push_back({1, "the file starts with a UTF-8 byte-order mark, which shifts the "
                               "columns of its first line by one; save it without the mark"});
    }
}

} // namespace

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t more = 0;
        // The range of the second byte narrows for the leads that could start an overlong form,
        // a surrogate or a code point above U+10FFFF.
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
            return false;
        }
        if (text.size() - i - 1 < more) {
            return false;
        }
        for (std::size_t k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
                return false;
            }
        }
        i += more + 1;
    }
    return true;
}

TTextFindings FindTextProblems(std::string_view nounBytes, const TNouns& nouns,
                               const TListLines& nounLines, std::string_view irregularBytes,
                               const TIrregulars& irregulars, const TListLines& irregularLines) {
    TTextFindings findings;
    CheckFileHead(nounBytes, true, findings.Nouns);
    CheckFileHead(irregularBytes, false, findings.Irregulars);
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        const std::string& masculine = nouns[i].Masculine;
        const std::int64_t line = nounLines.EntryLines[i];
        if (const std::string_view bad = BadText(masculine); !bad.empty()) {
            findings.Nouns.push_back({line, std::string(bad)});
        } else if (masculine.empty()) {
            findings.Nouns.push_back({line, "no noun in columns 1-30"});
        } else if (Utf8Length(masculine) == 30) {
            // The reader cuts a longer noun after column 30 and takes the next character as its
            // code letter.
            findings.Nouns.push_back({line, "the noun fills all 30 columns: it may have been cut"});
        }
    }
    for (std::size_t i = 0; i < irregulars.size(); ++i) {
        const TIrregular& entry = irregulars[i];
        for (const std::string* part : {&entry.Masculine, &entry.Feminine1, &entry.Feminine2}) {
            if (const std::string_view bad = BadText(*part); !bad.empty()) {
                findings.Irregulars.push_back({irregularLines.EntryLines[i], std::string(bad)});
                break;
            }
        }
    }
    return findings;
}

void AppendField(std::string& out, std::string_view field) {
    for (const char c : field) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out.append("\\\\");
        } else if (c == '\t') {
            out.append("\\t");
        } else if (NeedsEscape(byte)) {
            out.append("\\x").push_back(Hex[byte >> 4]);
            out.push_back(Hex[byte & 0xF]);
        } else {
            out.push_back(c);
        }
    }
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
