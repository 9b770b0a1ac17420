#pragma once
// The draw's random source: injected into the exercise, seeded from the clock in the program and
// fixed in tests.

#include <cstdint>
#include <functional>

namespace varlenc {

// A uniform integer in 0 .. bound-1 (bound > 0).
using TRandomPick = std::function<std::int32_t(std::int32_t bound)>;
TRandomPick SeededPick(std::uint64_t seed);
// Seeded from the millisecond tick count, so that every run draws a different sequence.
TRandomPick ClockSeededPick();

} // namespace varlenc
