#pragma once
// The command line of varlenc-check.

#include <iosfwd>
#include <string>
#include <vector>

namespace varlenc {

// `varlenc-check [--dictionary PATH | --no-dictionary] [--accept FILE] [DIR]`, `--help`.
// Returns the exit status.
int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace varlenc
