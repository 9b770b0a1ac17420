/*
 * Builds the draw's random source on a 64-bit Mersenne Twister, seeded by the caller or from the
 * steady clock.
 */
#include "exercise/randompick.h"

#include <chrono>
#include <memory>
#include <random>

namespace varlenc {

TRandomPick SeededPick(std::uint64_t seed) {
    // Copies of the returned function share this engine, so they continue one sequence instead of
    // each repeating it.
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine](std::int32_t bound) {
        return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(*engine);
    };
}

TRandomPick ClockSeededPick() {
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    return SeededPick(static_cast<std::uint64_t>(ticks));
}

} // namespace varlenc
