#pragma once
// Where a noun stands for a draw that follows the learner's progress: the nouns due for review
// come first, the least likely to be recalled first, then the nouns never asked, then the rest.

#include <cstdint>
#include <vector>

namespace varlenc {

enum class TDrawTier : std::uint8_t { Due, Never, Rest };

struct TDrawRank {
    TDrawTier Tier = TDrawTier::Never;
    double Retrievability = 1; // orders the due nouns, lowest first
};

// One rank per noun of the list, in list order; empty for the draw at random.
using TDrawRanks = std::vector<TDrawRank>;

} // namespace varlenc
