// The overview's chart: one bar per fighter for one stat or the Total,
// coloured by team, with the original value drawn as an outline so that a
// change stands out. Drawn with QPainter in the palette in use.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace ui {

class TRosterChart : public QWidget {
    Q_OBJECT

public:
    struct TBar {
        QString label;
        int team = 0;
        int value = 0;
        int original = 0;
    };

    explicit TRosterChart(QWidget* parent = nullptr);

    void SetBars(std::vector<TBar> bars, int scale);
    const std::vector<TBar>& Bars() const { return bars_; }
    // Where bar i is drawn, and its original's outline, in the widget.
    QRectF BarRect(std::size_t i) const;
    QRectF OriginalRect(std::size_t i) const;
    static QColor TeamColour(int team);

    QSize sizeHint() const override { return {480, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF Plot() const;
    QRectF Column(std::size_t i, int value) const;

    std::vector<TBar> bars_;
    int scale_ = 1;
};

}  // namespace ui
