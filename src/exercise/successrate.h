#pragma once
// The score's success rate and the colour that grades it.

#include "exercise/view.h"

#include <cstdint>

namespace varlenc {

// The percentage of correct replies: the quotient first, then x100, halves to even.
std::int32_t SuccessRate(std::int32_t correctCount, std::int32_t questionNumber);
TColour SuccessColour(std::int32_t rate);

} // namespace varlenc
