// Reading a picture file for an image control, with the messages a user sees.
//
// The format follows the file's extension ("bmp" or "ico", any case). A
// bitmap's header is checked before any pixel is decoded, so a header that
// claims a huge or negative size, or data cut short, is an error rather than
// a crash or a huge allocation. An empty file is an empty picture.
#pragma once

#include <QImage>
#include <QString>
#include <stdexcept>
#include <string>

namespace ui {

class EPictureError : public std::runtime_error {
public:
    explicit EPictureError(const QString& message);
};

// The largest bitmap accepted, in pixels per side and in total.
inline constexpr int MaxBitmapSide = 16384;
inline constexpr qint64 MaxBitmapPixels = qint64{1} << 26;

// Throws EPictureError with one of:
//   Unknown picture file extension (.EXT)
//   Cannot open file "PATH". REASON
//   Stream read error
//   Bitmap image is not valid
QImage LoadPictureFile(const QString& path);

}  // namespace ui
