#include "help/helptext.h"

#include "wordlists/filebytes.h"
#include "wordlists/ioerror.h"
#include "wordlists/lines.h"

#include <cmath>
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
    // What is no help file has its own message, given before anything is opened; every other
    // failure is the one of a file that cannot be opened.
    CheckFileToRead(file);
    std::string bytes;
    try {
        ReadFileBytes(file, bytes);
    } catch (const EInOutError&) {
        throw std::runtime_error("Unable to open file \"" + file.filename().string() + "\"");
    }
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

std::string HelpNotUtf8Message(const std::filesystem::path& file) {
    return "File \"" + file.filename().string() + "\" is not UTF-8 text";
}

} // namespace varlenc
