#pragma once
// The core's UTF-8 byte strings as the texts of Qt's controls.

#include <QString>

#include <string_view>

namespace varlenc {

inline QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace varlenc
