#include "progress/fsrs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace varlenc {

namespace {

constexpr std::array<double, 21> W = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};
constexpr double DesiredRetention = 0.9;
constexpr double MinStability = 0.001;
constexpr double MaxStability = 36500;
constexpr std::int32_t MaxInterval = 36500;
// The grades the scheduler knows; the drill gives only Again and Good, but the intervals of Good
// are kept apart from those Hard and Again would give, as the published scheduler does.
constexpr int Again = 1;
constexpr int Hard = 2;
constexpr int Good = 3;
constexpr int Easy = 4;

// Every intermediate value is rounded to 8 decimals, half up, so that the results agree with the
// reference implementation to the last digit it prints.
double Round8(double value) {
    constexpr double scale = 1e8;
    return std::floor(value * scale + 0.5) / scale;
}

double Decay() {
    return -W[20];
}

double Factor() {
    return Round8(std::exp(std::log(0.9) / Decay()) - 1);
}

double IntervalModifier() {
    return Round8((std::pow(DesiredRetention, 1 / Decay()) - 1) / Factor());
}

double Curve(double elapsed, double stability) {
    return Round8(std::pow(1 + Factor() * elapsed / stability, Decay()));
}

double InitDifficulty(int grade) {
    return Round8(W[4] - std::exp((grade - 1) * W[5]) + 1);
}

TMemory Initial(int grade) {
    return {std::max(W[static_cast<std::size_t>(grade - 1)], 0.1),
            std::clamp(InitDifficulty(grade), 1.0, 10.0)};
}

double NextDifficulty(double d, int grade) {
    const double delta = -W[6] * (grade - Good);
    const double next = d + Round8(delta * (10 - d) / 9);
    return std::clamp(Round8(W[7] * InitDifficulty(Easy) + (1 - W[7]) * next), 1.0, 10.0);
}

double RecallStability(const TMemory& m, double r, int grade) {
    const double hardPenalty = grade == Hard ? W[15] : 1;
    const double easyBonus = grade == Easy ? W[16] : 1;
    const double grown =
        m.Stability * (1 + std::exp(W[8]) * (11 - m.Difficulty) * std::pow(m.Stability, -W[9]) *
                               (std::exp((1 - r) * W[10]) - 1) * hardPenalty * easyBonus);
    return Round8(std::clamp(grown, MinStability, MaxStability));
}

double ForgetStability(const TMemory& m, double r) {
    const double after = W[11] * std::pow(m.Difficulty, -W[12]) *
                         (std::pow(m.Stability + 1, W[13]) - 1) * std::exp((1 - r) * W[14]);
    return Round8(std::clamp(after, MinStability, MaxStability));
}

TMemory Next(const std::optional<TMemory>& before, std::int32_t elapsed, int grade) {
    if (!before) {
        return Initial(grade);
    }
    const double r = Curve(elapsed, before->Stability);
    double stability = 0;
    if (grade == Again) {
        // Without same-day steps a lapse never raises the stability.
        stability = std::min(std::max(Round8(before->Stability), MinStability),
                             ForgetStability(*before, r));
    } else {
        stability = RecallStability(*before, r, grade);
    }
    return {stability, NextDifficulty(before->Difficulty, grade)};
}

std::int32_t Interval(double stability) {
    const double days = std::floor(stability * IntervalModifier() + 0.5);
    return std::min(std::max<std::int32_t>(1, static_cast<std::int32_t>(days)), MaxInterval);
}

} // namespace

TReviewed Review(const std::optional<TMemory>& before, std::int32_t elapsedDays, TGrade grade) {
    const std::int32_t elapsed = std::max(elapsedDays, 0);
    // The intervals of the grades are kept in order: Again ≤ Hard < Good.
    const std::int32_t again = Interval(Next(before, elapsed, Again).Stability);
    const std::int32_t hard = Interval(Next(before, elapsed, Hard).Stability);
    const std::int32_t againDays = std::min(again, hard);
    const std::int32_t hardDays = std::max(hard, againDays + 1);
    if (grade == TGrade::Again) {
        return {Next(before, elapsed, Again), againDays};
    }
    const TMemory good = Next(before, elapsed, Good);
    return {good, std::max(Interval(good.Stability), hardDays + 1)};
}

double Retrievability(const TMemory& memory, std::int32_t elapsedDays) {
    return Curve(std::max(elapsedDays, 0), memory.Stability);
}

} // namespace varlenc
