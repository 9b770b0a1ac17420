/*
 * Builds one noun-list line with the code in a fixed column.
 */
#include "testing/nounline.h"

#include "text/utf8text.h"

namespace varlenc::testing {

std::string NounLine(std::string_view noun, std::string_view code) {
    std::string line(noun);
    const std::size_t chars = Utf8Length(noun);
    // A noun of 30 characters or more gets no padding; the unsigned subtraction would wrap.
    line.append(chars < 30 ? 30 - chars : 0, ' ');
    line.append(code);
    return line;
}

} // namespace varlenc::testing
