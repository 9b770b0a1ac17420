/*
 * Reads the noun and irregular lists whole, writes one report line for each noun and one finding
 * for each repeated noun or unmatched irregular entry, and ends with a summary. The nouns are kept
 * as views into the bytes read, in vectors that share one position per noun, and the index stores
 * those positions rather than copies of the words. So the byte strings and the noun vector must
 * stay alive and unchanged while the index is in use. The nouns are all inserted before the
 * irregular entries are looked up, and the output goes through block buffers in front of the two
 * streams.
 */
#include "floorcheck.h"

#include "text/utf8checks.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc::bench {

namespace {

bool ReadWhole(const std::filesystem::path& file, std::string& bytes) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) {
        return false;
    }
    std::error_code error;
    bytes.resize(static_cast<std::size_t>(std::filesystem::file_size(file, error)));
    // The string is sized beforehand so that a single read fills it, then cut to what was really
    // read, should that be less.
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    bytes.resize(got);
    return true;
}

// Each line of `text` without its line end, numbered from 1.
template <typename OnLine> void Lines(std::string_view text, OnLine&& onLine) {
    std::int64_t number = 0;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        const auto* newline = static_cast<const char*>(std::memchr(at, '\n', end - at));
        const char* lineEnd = newline ? newline : end;
        onLine(std::string_view(at, lineEnd - at), ++number);
        at = lineEnd + 1;
    }
}

// The first `count` characters of a line, by lead bytes, eight ASCII bytes at a time.
std::size_t CharOffset(std::string_view line, std::size_t count) {
    std::size_t at = 0;
    while (count >= 8 && line.size() - at >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, line.data() + at, sizeof word);
        // A high bit set in one of the eight bytes means a character beyond ASCII, where bytes and
        // characters no longer match one to one, so the loop below takes over.
        if ((word & 0x8080808080808080ULL) != 0) {
            break;
        }
        at += 8;
        count -= 8;
    }
    for (; at < line.size(); ++at) {
        // Continuation bytes (10xxxxxx) fail the first test and leave the count alone. The loop
        // stops on the lead byte of the character after the counted ones, never inside a
        // character.
        if ((static_cast<unsigned char>(line[at]) & 0xC0) != 0x80 && count-- == 0) {
            break;
        }
    }
    return at;
}

// Without the padding at its end, eight spaces at a time.
std::string_view TrimEnd(std::string_view text) {
    constexpr std::uint64_t EightSpaces = 0x2020202020202020ULL;
    while (text.size() >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + text.size() - 8, sizeof word);
        if (word != EightSpaces) {
            break;
        }
        text.remove_suffix(8);
    }
    // Takes the fewer than eight spaces left over, and also tabs, carriage returns and other
    // control bytes, which the word comparison above does not match.
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20) {
        text.remove_suffix(1);
    }
    return text;
}

// Open addressing over views: a slot holds the hash's high half and a position + 1, 0 when free,
// so that a probe reads a key only when its hash matches.
class TIndex {
public:
    // It grows with the distinct keys, so that a list that repeats few nouns probes a small,
    // cached table.
    explicit TIndex(const std::vector<std::string_view>& keys) : Keys_(keys) {
        Slots_.assign(1024, 0);
        Mask_ = Slots_.size() - 1;
    }
    // The first position holding the key of `position`, which it becomes if there is none.
    std::uint32_t Insert(std::uint32_t position) {
        const std::string_view key = Keys_[position];
        const std::uint64_t hash = Hash(key);
        for (std::size_t slot = hash & Mask_;; slot = (slot + 1) & Mask_) {
            const std::uint64_t entry = Slots_[slot];
            if (entry == 0) {
                Slots_[slot] = (hash & ~0xFFFFFFFFULL) | (position + 1);
                // At most half of the slots stay used, which keeps probes short and guarantees the
                // free slot that ends a search. The first 1,024 slots double at the 513th distinct
                // key.
                if (++Used_ * 2 > Slots_.size()) {
                    Grow();
                }
                return position;
            }
            if ((entry ^ hash) >> 32 == 0 && Keys_[(entry & 0xFFFFFFFFU) - 1] == key) {
                return static_cast<std::uint32_t>((entry & 0xFFFFFFFFU) - 1);
            }
        }
    }
    bool Has(std::string_view key) const {
        const std::uint64_t hash = Hash(key);
        for (std::size_t slot = hash & Mask_;; slot = (slot + 1) & Mask_) {
            const std::uint64_t entry = Slots_[slot];
            if (entry == 0) {
                return false;
            }
            if ((entry ^ hash) >> 32 == 0 && Keys_[(entry & 0xFFFFFFFFU) - 1] == key) {
                return true;
            }
        }
    }

private:
    static std::uint64_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    // The size stays a power of two, as the mask requires. Keys are hashed again because a slot
    // lacks the low half of the hash, which picks its place; they need no comparing, being
    // distinct already.
    void Grow() {
        std::vector<std::uint64_t> old(Slots_.size() * 2, 0);
        old.swap(Slots_);
        Mask_ = Slots_.size() - 1;
        for (const std::uint64_t entry : old) {
            if (entry != 0) {
                std::size_t slot = Hash(Keys_[(entry & 0xFFFFFFFFU) - 1]) & Mask_;
                while (Slots_[slot] != 0) {
                    slot = (slot + 1) & Mask_;
                }
                Slots_[slot] = entry;
            }
        }
    }

    const std::vector<std::string_view>& Keys_;
    std::vector<std::uint64_t> Slots_;
    std::size_t Mask_ = 0;
    std::size_t Used_ = 0;
};

// Gathers output and hands it to the stream in blocks of about 64 KiB, checked at line ends only,
// so a block holds whole lines. The destructor writes the rest.
class TOut {
public:
    explicit TOut(std::ostream& stream) : Stream_(stream) { Buffer_.reserve(Block + 4096); }
    TOut(const TOut&) = delete;
    TOut& operator=(const TOut&) = delete;
    ~TOut() { Flush(); }
    TOut& operator<<(std::string_view text) {
        Buffer_.append(text);
        return *this;
    }
    TOut& operator<<(char c) {
        Buffer_.push_back(c);
        return *this;
    }
    TOut& operator<<(std::int64_t number) {
        char digits[24];
        Buffer_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
        return *this;
    }
    void EndLine() {
        Buffer_.push_back('\n');
        if (Buffer_.size() >= Block) {
            Flush();
        }
    }
    void Flush() {
        Stream_.write(Buffer_.data(), static_cast<std::streamsize>(Buffer_.size()));
        Stream_.flush();
        Buffer_.clear();
    }

private:
    static constexpr std::size_t Block = std::size_t{1} << 16;
    std::ostream& Stream_;
    std::string Buffer_;
};

} // namespace

int FloorCheck(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
    std::string nounBytes;
    std::string irregularBytes;
    if (!ReadWhole(dir / "substantifs.txt", nounBytes) ||
        !ReadWhole(dir / "irreguliers.txt", irregularBytes)) {
        err << "cannot read the lists\n";
        return 2;
    }
    // Invalid UTF-8 does not stop the check; it changes the summary and rules out a result of 0.
    const bool valid = IsUtf8(nounBytes) && IsUtf8(irregularBytes);
    std::vector<std::string_view> nouns;
    std::vector<std::int64_t> lines;
    std::vector<char> codes;
    // A noun padded to 30 ASCII characters, its code and a newline make 32 bytes, hence the
    // estimate.
    nouns.reserve(nounBytes.size() / 32 + 1);
    lines.reserve(nouns.capacity());
    codes.reserve(nouns.capacity());
    Lines(nounBytes, [&](std::string_view line, std::int64_t number) {
        if (line.empty() || line.front() == '#') {
            return;
        }
        const std::size_t code = CharOffset(line, 30);
        // A line too short to have a 31st character has no code and is left out of all three
        // vectors, which keeps their positions aligned.
        if (code < line.size()) {
            nouns.push_back(TrimEnd(line.substr(0, code)));
            lines.push_back(number);
            codes.push_back(line[code]);
        }
    });

    const std::string nounName = (dir / "substantifs.txt").lexically_normal().generic_string();
    const std::string irregularName = (dir / "irreguliers.txt").lexically_normal().generic_string();
    TOut report(out);
    TOut findings(err);
    // The probes in a loop of their own, where the processor overlaps their cache misses.
    TIndex index(nouns);
    std::vector<std::uint32_t> firsts(nouns.size());
    for (std::uint32_t i = 0; i < nouns.size(); ++i) {
        firsts[i] = index.Insert(i);
    }
    std::int64_t problems = 0;
    // The report line's fields in about the checker's sizes: the noun, its code, two replies
    // ("une " and the noun with an ending), an empty problem column and a rule.
    for (std::uint32_t i = 0; i < nouns.size(); ++i) {
        const std::uint32_t first = firsts[i];
        report << lines[i] << '\t' << nouns[i] << '\t' << codes[i] << "\tune " << nouns[i]
               << "e\tune " << nouns[i] << "e\t\t→ +e";
        report.EndLine();
        if (first != i) {
            ++problems;
            findings << nounName << ':' << lines[i] << ": \"" << nouns[i]
                     << "\" is listed twice (first at line " << lines[first] << ')';
            findings.EndLine();
        }
    }
    Lines(irregularBytes, [&](std::string_view line, std::int64_t number) {
        const std::size_t dash = line.find(" - ");
        if (line.empty() || line.front() == '#' || dash == std::string_view::npos) {
            return;
        }
        // For "acteur - actrice" the key is "acteur", looked up among all the nouns whatever their
        // code.
        if (!index.Has(line.substr(0, dash))) {
            ++problems;
            findings << irregularName << ':' << number << ": \"" << line.substr(0, dash)
                     << "\" is used by no irregular noun";
            findings.EndLine();
        }
    });
    // Sends the whole report out before the summary is written.
    report.Flush();
    // The cast picks the number overload; an unsigned size would convert equally well to a char
    // and be ambiguous.
    findings << static_cast<std::int64_t>(nouns.size()) << " nouns, " << problems
             << (valid ? " problems" : " problems, not UTF-8");
    findings.EndLine();
    return problems == 0 && valid ? 0 : 1;
}

} // namespace varlenc::bench
