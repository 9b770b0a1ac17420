#pragma once
// A typed text aligned with the text expected, character by character (characters as CharBytes
// cuts them), by the fewest edits.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

enum class TDiffKind {
    Same,     // typed as expected
    Missing,  // expected, not typed
    Extra,    // typed, not expected
    Replaced, // typed in place of as many expected characters
};

struct TDiffSegment {
    TDiffKind Kind = TDiffKind::Same;
    std::string Typed;    // empty for Missing
    std::string Expected; // empty for Extra
    bool operator==(const TDiffSegment&) const = default;
};

// The segments, in order, each a run of one kind; together their Typed parts give `typed` and
// their Expected parts give `expected`. Texts too long for an alignment in reasonable memory
// beyond their common start and end get that middle as one replaced segment.
std::vector<TDiffSegment> AlignText(std::string_view typed, std::string_view expected);

// Characters missing, extra or replaced in an alignment.
std::size_t EditCount(const std::vector<TDiffSegment>& segments);

} // namespace varlenc
