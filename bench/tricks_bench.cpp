// The speed tricks that stay, each against the plain standard-library form of the same step, on
// the workloads behind README's figures (1,000,000 nouns, 100,000 irregulars): the ASCII fast
// paths of the text layer, and the flat index against std::unordered_map.

#include "feminine/feminine.h"
#include "listgen.h"
#include "text/flatindex.h"
#include "text/utf8text.h"
#include "wordlists/lines.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace {

using namespace varlenc;

// Times the same steps done two ways over one set of generated lists. The lists are built on the
// first call and then shared, and Loaded() parses them once more for the index benchmarks, so both
// forms see identical input. The parse benchmarks pick their form through a policy struct that
// ParseWith calls for the offset and trim steps; the index benchmarks pick it through a bool
// template argument. Setup is fetched before each timed loop, so generating and parsing the shared
// data stay out of the figures.
const bench::TGeneratedLists& Lists() {
    static const bench::TGeneratedLists lists = bench::GenerateLists(1'000'000, 100'000);
    return lists;
}

// ---- The plain forms -------------------------------------------------------------------------

// The character rule and the trim set, one character at a time, as utf8text.cpp would write them
// without the fast paths (copied here so that they inline as they would there).
std::size_t PlainCharBytes(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    // The count of continuation bytes that the lead asks for: 0xC3 gives 1, 0xE2 gives 2. ASCII, a
    // stray continuation byte and 0xF8 and above give 0, which makes them one-byte characters.
    const std::size_t want = lead >= 0xC0 && lead <= 0xDF   ? 1
                             : lead >= 0xE0 && lead <= 0xEF ? 2
                             : lead >= 0xF0 && lead <= 0xF7 ? 3
                                                            : 0;
    // Bytes left after the lead; the check above keeps the subtraction from wrapping. With 0xC3 as
    // the last byte, 0 < 1, so the cut sequence counts as one byte.
    if (want == 0 || text.size() - at - 1 < want) {
        return 1;
    }
    // One byte that is not a continuation leaves the lead standing alone, so the result inside the
    // text is between 1 and 4 and callers always move forward.
    for (std::size_t i = 1; i <= want; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return want + 1;
}

// Decodes one character as PlainCharBytes cut it and tests the code point. A lone byte of 0x80 or
// more, or an empty view, keeps the 0xFFFFFFFF start value, which falls outside every range below:
// the pair C2 A0 decodes to 0xA0 and is trimmed, a single A0 byte is not.
bool PlainIsTrimChar(std::string_view ch) {
    // The mask undoes sign extension where char is signed; without it 0xC2 would arrive as
    // 0xFFFFFFC2.
    const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(ch[i]) & 0xFFU; };
    std::uint32_t cp = 0xFFFFFFFFU;
    if (ch.size() == 1 && b(0) < 0x80) {
        cp = b(0);
    } else if (ch.size() == 2) {
        cp = ((b(0) & 0x1FU) << 6) | (b(1) & 0x3FU);
    } else if (ch.size() == 3) {
        // For EF BB BF: 0xF000 | 0xEC0 | 0x3F = 0xFEFF, which is in the trim set.
        cp = ((b(0) & 0x0FU) << 12) | ((b(1) & 0x3FU) << 6) | (b(2) & 0x3FU);
    } else if (ch.size() == 4) {
        cp = ((b(0) & 0x07U) << 18) | ((b(1) & 0x3FU) << 12) | ((b(2) & 0x3FU) << 6) |
             (b(3) & 0x3FU);
    }
    return cp <= 0x20 || (cp >= 0x7F && cp <= 0xA0) || cp == 0x2007 || cp == 0x200E ||
           cp == 0x200F || cp == 0xFEFF;
}

// Steps over count characters from the front and stops at the end, so a count past the last
// character gives text.size(). For 6E C3 A9 and a count of 2, the offset goes 0, 1, 3.
std::size_t PlainByteOffset(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; count > 0 && at < text.size(); --count) {
        at += PlainCharBytes(text, at);
    }
    return at;
}

// Cuts from the front first, then from the back down to begin, so text made only of trim
// characters ends with begin == end and gives an empty view. The result points into the caller's
// bytes.
std::string_view PlainTrim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t n = PlainCharBytes(text, begin);
        if (!PlainIsTrimChar(text.substr(begin, n))) {
            break;
        }
        begin += n;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // The last character: back over continuation bytes to a lead that takes them all.
        std::size_t lead = end - 1;
        // Looks back at most to end - 4, the longest character, and not past begin, which the
        // front loop has already settled.
        while (lead > begin && end - lead < 4 &&
               (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) {
            --lead;
        }
        // The lead must take exactly the bytes up to end; otherwise the last byte is judged alone.
        // In C3 A9 A9 the walk reaches C3, three bytes back, but that character is two bytes long,
        // so n is 1.
        const std::size_t n = PlainCharBytes(text, lead) == end - lead ? end - lead : 1;
        if (!PlainIsTrimChar(text.substr(end - n, n))) {
            break;
        }
        end -= n;
    }
    return text.substr(begin, end - begin);
}

// ---- The noun reader's loop over either form of each step ------------------------------------

struct TTrickText {
    static std::size_t Offset(std::string_view t, std::size_t n) { return Utf8ByteOffset(t, n); }
    static std::string_view Trim(std::string_view t) { return Utf8Trim(t); }
};
// Both steps in their plain form, the baseline for the two fast paths together.
struct TPlainText {
    static std::size_t Offset(std::string_view t, std::size_t n) { return PlainByteOffset(t, n); }
    static std::string_view Trim(std::string_view t) { return PlainTrim(t); }
};

// Only the offset step is plain, so the gap to the fast_paths run shows what that fast path alone
// brings.
struct TPlainOffsetText {
    static std::size_t Offset(std::string_view t, std::size_t n) { return PlainByteOffset(t, n); }
    static std::string_view Trim(std::string_view t) { return Utf8Trim(t); }
};
// The mirror case: only the trim step is plain.
struct TPlainTrimText {
    static std::size_t Offset(std::string_view t, std::size_t n) { return Utf8ByteOffset(t, n); }
    static std::string_view Trim(std::string_view t) { return PlainTrim(t); }
};

// Takes the character after the first 30 as the code and the trimmed 30 before it as the noun.
// Blank lines, lines starting with '#' and lines too short to hold a code add nothing.
template <typename Text> TNouns ParseWith(std::string_view bytes) {
    TNouns nouns;
    const std::string_view text = TextBeforeEof(bytes);
    // A line that yields a noun has at least 30 characters, a code and a line end, so 32 bytes;
    // the extra one covers a last line without an end. The vector therefore never regrows, and no
    // reallocation enters the timing.
    nouns.reserve(text.size() / 32 + 1);
    ForEachLine(text, [&](std::string_view line, std::int64_t) {
        if (line.empty() || line.front() == '#') {
            return;
        }
        // A byte offset, not a character count: with one two-byte letter among the 30 characters
        // the code stands at byte 31.
        const std::size_t code = Text::Offset(line, 30);
        // A line of exactly 30 characters gives an offset equal to its size, so there is no code
        // to read.
        if (code >= line.size()) {
            return;
        }
        TNoun& noun = nouns.emplace_back();
        noun.Masculine.assign(Text::Trim(line.substr(0, code)));
        noun.Code = line[code];
    });
    return nouns;
}

template <typename Text> void BM_ParseNouns(benchmark::State& state) {
    // Fetched before the loop, because the first call to Lists() generates the data.
    const std::string& bytes = Lists().Nouns;
    for (auto _ : state) {
        // Built and destroyed in each iteration, so allocating and freeing the nouns count for all
        // four variants alike.
        TNouns nouns = ParseWith<Text>(bytes);
        benchmark::DoNotOptimize(nouns.data());
    }
}
BENCHMARK(BM_ParseNouns<TTrickText>)->Name("ParseNouns/fast_paths")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseNouns<TPlainOffsetText>)
    ->Name("ParseNouns/plain_byte_offset")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseNouns<TPlainTrimText>)
    ->Name("ParseNouns/plain_trim")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseNouns<TPlainText>)->Name("ParseNouns/plain_both")->Unit(benchmark::kMillisecond);

// ---- The flat index against std::unordered_map ------------------------------------------------

struct TLoaded {
    TNouns Nouns;
    TIrregulars Irregulars;
};

// Parsed on the first call and kept for the rest of the run, so the string views and entry
// pointers that the maps below take from it stay valid. The two counts are needed only as
// arguments and are dropped.
const TLoaded& Loaded() {
    static const TLoaded loaded = [] {
        TLoaded result;
        std::int32_t nounCount = 0;
        std::int32_t nonRegularCount = 0;
        ParseNouns(Lists().Nouns, result.Nouns, nounCount, nonRegularCount);
        ParseIrregulars(Lists().Irregulars, result.Irregulars);
        return result;
    }();
    return loaded;
}

// The lookup as a plain map: the last entry of each masculine wins.
std::unordered_map<std::string_view, const TIrregular*> MapLookup(const TIrregulars& list) {
    std::unordered_map<std::string_view, const TIrregular*> map;
    map.reserve(list.size());
    for (const TIrregular& entry : list) {
        // A repeated masculine overwrites the pointer, so the later entry wins. Keys and values
        // borrow from list, which must outlive the map and not be changed meanwhile.
        map.insert_or_assign(entry.Masculine, &entry);
    }
    return map;
}

// Measures construction and destruction together, since the lookup or map goes out of scope at the
// end of each iteration.
template <bool Flat> void BM_BuildLookup(benchmark::State& state) {
    const TIrregulars& list = Loaded().Irregulars;
    for (auto _ : state) {
        if constexpr (Flat) {
            const TIrregularLookup lookup(list);
            // Handing over the address makes the object count as used, so that building it is not
            // optimized away.
            benchmark::DoNotOptimize(&lookup);
        } else {
            auto map = MapLookup(list);
            benchmark::DoNotOptimize(&map);
        }
    }
}
BENCHMARK(BM_BuildLookup<true>)->Name("BuildLookup/flat")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildLookup<false>)->Name("BuildLookup/unordered_map")->Unit(benchmark::kMillisecond);

// The lookups of one derivation of all nouns: one per irregular noun.
template <bool Flat> void BM_FindIrregulars(benchmark::State& state) {
    const TLoaded& loaded = Loaded();
    // Both structures are built whichever form is timed, but before the loop, so only the searches
    // are measured.
    const TIrregularLookup lookup(loaded.Irregulars);
    const auto map = MapLookup(loaded.Irregulars);
    for (auto _ : state) {
        for (const TNoun& noun : loaded.Nouns) {
            // The skip is the same in both forms, so walking the nouns adds an equal cost to each.
            if (!IsIrregularCode(noun.Code)) {
                continue;
            }
            if constexpr (Flat) {
                benchmark::DoNotOptimize(lookup.Find(noun.Masculine));
            } else {
                const auto found = map.find(noun.Masculine);
                benchmark::DoNotOptimize(found == map.end() ? nullptr : found->second);
            }
        }
    }
}
BENCHMARK(BM_FindIrregulars<true>)->Name("FindIrregulars/flat")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindIrregulars<false>)
    ->Name("FindIrregulars/unordered_map")
    ->Unit(benchmark::kMillisecond);

// The whole derivation of the README's figure, against which to read the two above, is
// derive_bench's BM_DeriveAllNouns.

// The checker's search for nouns listed twice.
template <bool Flat> void BM_FindDuplicateNouns(benchmark::State& state) {
    const TNouns& nouns = Loaded().Nouns;
    for (auto _ : state) {
        std::size_t duplicates = 0;
        if constexpr (Flat) {
            // The flat index works with positions and gets each text through this function, where
            // the map stores a string view as its key.
            const auto masculineOf = [&nouns](std::size_t i) -> std::string_view {
                return nouns[i].Masculine;
            };
            TFlatIndex<decltype(masculineOf)> first(nouns.size(), masculineOf);
            for (std::size_t i = 0; i < nouns.size(); ++i) {
                // Anything other than NoPosition means that an equal masculine went in before, the
                // counterpart of try_emplace reporting no insertion below.
                duplicates += first.Insert(i, false) != decltype(first)::NoPosition ? 1 : 0;
            }
        } else {
            std::unordered_map<std::string_view, std::size_t> first;
            first.reserve(nouns.size());
            for (std::size_t i = 0; i < nouns.size(); ++i) {
                // try_emplace leaves an existing key's position alone, so the map keeps the first
                // occurrence.
                duplicates += first.try_emplace(nouns[i].Masculine, i).second ? 0 : 1;
            }
        }
        benchmark::DoNotOptimize(duplicates);
    }
}
BENCHMARK(BM_FindDuplicateNouns<true>)->Name("FindDuplicates/flat")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindDuplicateNouns<false>)
    ->Name("FindDuplicates/unordered_map")
    ->Unit(benchmark::kMillisecond);

} // namespace

// Defines main, so it has to stand outside the unnamed namespace; the benchmarks registered above
// run from it.
BENCHMARK_MAIN();
