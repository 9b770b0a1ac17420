/*
 * Cuts the noun list's bytes into entries and skipped lines, then works on the entries found.
 * WalkNouns leaves masculines that point into the caller's bytes, so those bytes must stay until
 * PackMasculines has moved the views to a string of its own. FirstEntries only reads the entries
 * and works with either kind of view.
 */
#include "check/nounwalk.h"

#include "text/flatindex.h"
#include "wordlists/nounlist.h"

namespace varlenc {

void WalkNouns(std::string_view bytes, TNounWalk& walk) {
    // Dropping an earlier walk's results keeps the two vectors in step: EntryLines[i] is the line
    // number of Nouns[i].
    walk = {};
    // An entry line takes at least 32 bytes with its line end.
    walk.Nouns.reserve(bytes.size() / 32 + 1);
    walk.Lines.EntryLines.reserve(bytes.size() / 32 + 1);
    // A UTF-8 byte-order mark shifts the first line by itself, and its own finding says so.
    const bool shifted = bytes.starts_with("\xEF\xBB\xBF");
    ForEachNounLine(
        bytes,
        [&](std::string_view line, std::int64_t number, const TNounEntry& entry) {
            walk.Nouns.push_back(entry);
            walk.Lines.EntryLines.push_back(number);
            ++walk.NounCount;
            if (entry.Code != RegularCode) {
                ++walk.NonRegularCount;
            }
            // The two fields decide first; EntryLayoutProblem, which takes the whole line, runs
            // only when they pass.
            if (!(shifted && number == 1) && MayHaveLayoutProblem(entry.Masculine, entry.Code)) {
                if (std::optional<TLineFinding> layout =
                        EntryLayoutProblem(line, number, entry.Masculine, entry.Code)) {
                    walk.Layout.push_back(std::move(*layout));
                }
            }
        },
        [&](std::string_view line, std::int64_t number) {
            TSkippedLine& skipped = walk.Lines.Skipped.emplace_back(
                TSkippedLine{number, {TFindingKind::ShortLine}, {}});
            // A shifted first line is still recorded as skipped, with only the search for its
            // cause left out.
            if (!(shifted && number == 1)) {
                FindSkippedLineProblem(line, skipped);
            }
        });
}

void PackMasculines(std::vector<TNounEntry>& nouns, std::string& packed) {
    std::size_t size = 0;
    for (const TNounEntry& noun : nouns) {
        size += noun.Masculine.size();
    }
    packed.clear();
    // The old views must not point into `packed`, which has just been cleared. The new ones are
    // made only after the last append, since a reallocation would leave them dangling.
    packed.reserve(size);
    for (const TNounEntry& noun : nouns) {
        packed.append(noun.Masculine);
    }
    std::size_t at = 0;
    for (TNounEntry& noun : nouns) {
        const std::size_t length = noun.Masculine.size();
        // "ami" and "roi" pack to "amiroi", with views at 0 and 3.
        noun.Masculine = std::string_view(packed).substr(at, length);
        at += length;
    }
}

std::vector<std::uint32_t> FirstEntries(const std::vector<TNounEntry>& nouns) {
    const auto masculineOf = [&nouns](std::size_t i) { return nouns[i].Masculine; };
    TFlatIndex<decltype(masculineOf)> index(nouns.size(), masculineOf);
    std::vector<std::uint32_t> firstEntries(nouns.size());
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        // NoPosition means the masculine is new, so the noun stands for itself: ami, roi, ami
        // gives 0, 1, 0.
        const std::size_t first = index.Insert(i, false);
        firstEntries[i] =
            static_cast<std::uint32_t>(first == decltype(index)::NoPosition ? i : first);
    }
    return firstEntries;
}

} // namespace varlenc
