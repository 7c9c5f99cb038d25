// File names between Qt and the roster. The roster takes UTF-8 on Windows
// and the file system's own bytes elsewhere; nothing goes through Windows'
// ANSI code page, which cannot spell every name.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

namespace ui {

inline std::string RosterPath(const QString& fileName) {
#ifdef _WIN32
    return fileName.toStdString();
#else
    return QFile::encodeName(fileName).toStdString();
#endif
}

inline QString QtPath(const std::string& path) {
#ifdef _WIN32
    return QString::fromStdString(path);
#else
    return QFile::decodeName(QByteArray::fromStdString(path));
#endif
}

}  // namespace ui
