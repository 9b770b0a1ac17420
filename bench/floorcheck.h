#pragma once
// The least a checker of the two lists can do: read the same bytes, validate their UTF-8 once
// (with the text layer's IsUtf8, as the checker does), probe one hash per noun and per irregular
// entry, and write a report of about the checker's size (a line per noun, a line per repeat and
// per unused entry). What the checker costs beyond this is the price of its findings, not of the
// bytes.

#include <filesystem>
#include <iosfwd>

namespace varlenc::bench {

// Checks DIR/substantifs.txt and DIR/irreguliers.txt as described above; gives 1 when a noun
// repeats or an entry is unused, 2 when a file cannot be read, else 0.
int FloorCheck(const std::filesystem::path& dir, std::ostream& out, std::ostream& err);

} // namespace varlenc::bench
