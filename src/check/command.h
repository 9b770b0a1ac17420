#pragma once
// The command line of varlenc-check.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace varlenc {

// `varlenc-check [--dictionary PATH | --no-dictionary] [--accept FILE] [DIR]`, `--help`, with
// the installed accepted words `bundledAccept` (none when empty). Returns the exit status.
int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const std::filesystem::path& bundledAccept = {});

} // namespace varlenc
