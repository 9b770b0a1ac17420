#pragma once
// Speech as it leaves the voice: 16-bit mono samples in memory, never a file.

#include <cstdint>
#include <vector>

namespace varlenc {

struct TSound {
    std::vector<std::int16_t> Samples;
    int SampleRate = 0; // samples a second; 0 when nothing was spoken

    double Seconds() const {
        return SampleRate > 0 ? static_cast<double>(Samples.size()) / SampleRate : 0.0;
    }
};

} // namespace varlenc
