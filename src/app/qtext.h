#pragma once
// The core's UTF-8 byte strings as the texts of Qt's controls.

#include "text/hiddenchars.h"

#include <QString>

#include <string_view>

namespace varlenc {

inline QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text that comes from a list or a reply: the controls a display would obey (a right-to-left
// override, a zero-width space, an escape) are shown as marks, so that no line is reversed.
inline QString QShown(std::string_view text) {
    return Q(VisibleText(text));
}

} // namespace varlenc
