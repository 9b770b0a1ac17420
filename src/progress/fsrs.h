#pragma once
// The memory model that schedules each noun: FSRS-6 with its 21 default parameters, a desired
// retention of 0.9, whole days, and two grades (a right reply is Good, a wrong one Again).

#include <cstdint>
#include <optional>

namespace varlenc {

enum class TGrade : std::uint8_t { Again = 1, Good = 3 };

struct TMemory {
    double Stability = 0;  // days until recall falls to 90 %
    double Difficulty = 0; // 1 (easy) to 10 (hard)
    bool operator==(const TMemory&) const = default;
};

struct TReviewed {
    TMemory Memory;
    std::int32_t IntervalDays = 0; // until the noun is due again
};

// A noun is learnt once its stability reaches three weeks.
inline constexpr double LearntStability = 21.0;

// The state after a review `elapsedDays` after the previous one; `before` is empty for a noun
// never reviewed. A negative elapsed time (a clock set back) counts as the same day.
TReviewed Review(const std::optional<TMemory>& before, std::int32_t elapsedDays, TGrade grade);

// The probability of recall `elapsedDays` after the last review.
double Retrievability(const TMemory& memory, std::int32_t elapsedDays);

} // namespace varlenc
