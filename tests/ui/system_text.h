// Texts the system, not the editor, puts into messages, as each one words them.
#pragma once

#include <QString>

// The reason Qt gives for opening a file that does not exist.
#ifdef _WIN32
inline const QString MissingFileReason = QStringLiteral("File not found.");
#else
inline const QString MissingFileReason = QStringLiteral("No such file or directory");
#endif
