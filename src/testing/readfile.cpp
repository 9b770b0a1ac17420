/*
 * Reads a whole file into a string.
 */
#include "testing/readfile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace varlenc::testing {

std::string ReadFile(const std::filesystem::path& file) {
    // Binary mode keeps line ends as stored.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + file.string());
    }
    // istreambuf_iterator, unlike istream_iterator, doesn't skip whitespace.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace varlenc::testing
