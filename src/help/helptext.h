#pragma once
// What the help window and the About box show, decided without a window.

#include <filesystem>
#include <string>
#include <string_view>

namespace varlenc {

inline constexpr const char* GrammarHelpFileName = "help1.txt";
inline constexpr const char* ProgramHelpFileName = "help2.txt";
inline constexpr int HelpBaseFontPixels = 17;

inline constexpr std::string_view AboutCaption = "Info \"Varlenc\"";
// Four lines, the third empty, separated by CR LF.
std::string AboutText();

// A character height in pixels as whole points at `dotsPerInch`, halves away from zero.
int PointsFromPixels(int pixels, double dotsPerInch);

// The lines of a help file joined by LF, bytes unchanged. A file that cannot be opened throws
// std::runtime_error naming it: Unable to open file "help1.txt". What is not a regular file, or
// is larger than MaxFileBytes, throws EInOutError naming it, before it is opened.
std::string ReadHelpText(const std::filesystem::path& file);

// For a help file that the window cannot show as text.
std::string HelpNotUtf8Message(const std::filesystem::path& file);

} // namespace varlenc
