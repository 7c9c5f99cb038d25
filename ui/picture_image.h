// An image control: shows the picture last loaded into it at the picture's
// own size from the top-left corner, clipped to the control, with the colour
// of the bitmap's bottom-left pixel left unpainted so the parent shows through.
//
// A picture replaces the previous one only once it has loaded completely; on
// any failure the previous picture stays.
#pragma once

#include <QImage>
#include <QWidget>

namespace ui {

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    // Throws EPictureError, keeping the previous picture.
    void LoadFromFile(const QString& path);

    // The picture as drawn: transparent where the bottom-left colour was.
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// The picture with every pixel of its bottom-left pixel's colour made transparent.
QImage WithTransparentBackground(const QImage& picture);

}  // namespace ui
