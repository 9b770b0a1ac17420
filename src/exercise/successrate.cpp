#include "exercise/successrate.h"

#include <cmath>

namespace varlenc {

std::int32_t SuccessRate(std::int32_t correctCount, std::int32_t questionNumber) {
    // Dividing first matters: 23/40 x 100 is 57.49999999999999, not 57.5. nearbyint rounds
    // halves to even in the default rounding mode.
    const double quotient = static_cast<double>(correctCount) / questionNumber;
    return static_cast<std::int32_t>(std::nearbyint(quotient * 100.0));
}

TColour SuccessColour(std::int32_t rate) {
    if (rate >= 60) {
        return TColour::Lime;
    }
    if (rate >= 50) {
        return TColour::Yellow;
    }
    return TColour::Red;
}

} // namespace varlenc
