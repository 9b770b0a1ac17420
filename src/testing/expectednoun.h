#pragma once
// The entry a reader should give for a fixture line.

#include <string>

namespace varlenc::testing {

struct TExpectedNoun {
    std::string Masculine;
    char Code;
};

} // namespace varlenc::testing
