#pragma once
// The core's UTF-8 byte strings as the texts of Qt's controls.

#include "text/hiddenchars.h"

#include <QFile>
#include <QString>

#include <filesystem>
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

// A file's path as Qt holds it, and back. Windows keeps names in UTF-16, and a narrow path there
// is in the ANSI code page, so the names go through wide strings; elsewhere they are bytes.
inline QString QPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(path.string().c_str());
#endif
}

inline std::filesystem::path PathOf(const QString& path) {
#ifdef _WIN32
    return path.toStdWString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

} // namespace varlenc
