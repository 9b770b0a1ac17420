#pragma once
// Where a help text is read from: the list folder first, then the copies installed with the
// drill, so that a folder holding only word lists still has its help.

#include <filesystem>
#include <string_view>
#include <vector>

namespace varlenc {

// `name` in `listFolder` when the folder has it, readable or not; else its copy in the first of
// `fallbackDirs` that holds one; else `name` in `listFolder`, whose failed read names the file.
std::filesystem::path FindHelpFile(const std::filesystem::path& listFolder, std::string_view name,
                                   const std::vector<std::filesystem::path>& fallbackDirs);

} // namespace varlenc
