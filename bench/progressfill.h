#pragma once
// A learner's store as months of daily practice leave it, for the benchmarks: every noun of a
// list met, and as many replies as asked, spread over the days before `today`.

#include "wordlists/nounlist.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace varlenc::bench {

// Writes `file` afresh (schema by the store itself, rows in one transaction); the same arguments
// always give the same rows.
void WriteProgressStore(const std::filesystem::path& file, const TNouns& nouns, std::size_t replies,
                        std::int32_t today);

} // namespace varlenc::bench
