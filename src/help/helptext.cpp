#include "help/helptext.h"

#include "wordlists/lines.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace varlenc {

std::string AboutText() {
    return "Grammaire française.\r\n"
           "Le féminin des substantifs.\r\n"
           "\r\n"
           "Version 1.0 (juillet 2020), réalisée par l'équipe Varlenc.";
}

int PointsFromPixels(int pixels, double dotsPerInch) {
    return static_cast<int>(std::lround(pixels * 72.0 / dotsPerInch));
}

std::string ReadHelpText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("Unable to open file \"" + file.filename().string() + "\"");
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The box shows the file line by line, whichever line ends it uses.
    std::string text;
    text.reserve(bytes.size());
    bool first = true;
    ForEachLine(bytes, [&](std::string_view line, std::int64_t) {
        if (!first) {
            text += '\n';
        }
        first = false;
        text += line;
    });
    return text;
}

} // namespace varlenc
