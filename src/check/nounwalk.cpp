#include "check/nounwalk.h"

#include "text/flatindex.h"
#include "text/utf8text.h"
#include "wordlists/lines.h"
#include "wordlists/nounlist.h"

namespace varlenc {

namespace {

constexpr std::size_t FieldChars = 30;

} // namespace

void WalkNouns(std::string_view bytes, TNounWalk& walk) {
    walk = {};
    const std::string_view text = TextBeforeEof(bytes);
    // An entry line takes at least 32 bytes with its line end.
    walk.Nouns.reserve(text.size() / 32 + 1);
    walk.Lines.EntryLines.reserve(text.size() / 32 + 1);
    // A UTF-8 byte-order mark shifts the first line by itself, and its own finding says so.
    const bool shifted = bytes.starts_with("\xEF\xBB\xBF");
    ForEachLine(text, [&](std::string_view line, std::int64_t number) {
        if (line.empty() || line.front() == '#') {
            return;
        }
        const bool looked = !(shifted && number == 1);
        const std::size_t code = Utf8ByteOffset(line, FieldChars);
        if (code >= line.size()) {
            TSkippedLine& skipped = walk.Lines.Skipped.emplace_back(
                TSkippedLine{number, {TFindingKind::ShortLine}, {}});
            if (looked) {
                FindSkippedLineProblem(line, skipped);
            }
            return;
        }
        const TNounEntry& entry =
            walk.Nouns.emplace_back(TNounEntry{Utf8Trim(line.substr(0, code)), line[code]});
        walk.Lines.EntryLines.push_back(number);
        ++walk.NounCount;
        if (entry.Code != RegularCode) {
            ++walk.NonRegularCount;
        }
        if (looked && MayHaveLayoutProblem(entry.Masculine, entry.Code)) {
            if (std::optional<TLineFinding> layout =
                    EntryLayoutProblem(line, number, entry.Masculine, entry.Code)) {
                walk.Layout.push_back(std::move(*layout));
            }
        }
    });
}

void PackMasculines(std::vector<TNounEntry>& nouns, std::string& packed) {
    std::size_t size = 0;
    for (const TNounEntry& noun : nouns) {
        size += noun.Masculine.size();
    }
    packed.clear();
    packed.reserve(size);
    for (const TNounEntry& noun : nouns) {
        packed.append(noun.Masculine);
    }
    std::size_t at = 0;
    for (TNounEntry& noun : nouns) {
        const std::size_t length = noun.Masculine.size();
        noun.Masculine = std::string_view(packed).substr(at, length);
        at += length;
    }
}

std::vector<std::uint32_t> FirstEntries(const std::vector<TNounEntry>& nouns) {
    const auto masculineOf = [&nouns](std::size_t i) { return nouns[i].Masculine; };
    TFlatIndex<decltype(masculineOf)> index(nouns.size(), masculineOf);
    std::vector<std::uint32_t> firstEntries(nouns.size());
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        const std::size_t first = index.Insert(i, false);
        firstEntries[i] =
            static_cast<std::uint32_t>(first == decltype(index)::NoPosition ? i : first);
    }
    return firstEntries;
}

} // namespace varlenc
