/*
 * Paints the bars by hand from the list that SetBars stores. Positions are worked out from the
 * widget's current size at each use, so a resize leaves nothing stale. A bar and its original's
 * outline share one calculation in Column, which keeps them on the same axis and scale.
 */
#include "ui/overview/roster_chart.h"

#include <QPainter>

#include "roster/team_colours.h"

namespace ui {

TRosterChart::TRosterChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(240, 120);
    setAccessibleName(tr("Chart"));
}

QColor TRosterChart::TeamColour(int team) {
    return QColor::fromRgb(roster::TeamColours[static_cast<std::size_t>(team) % roster::TeamColours.size()]);
}

void TRosterChart::SetBars(std::vector<TBar> bars, int scale) {
    bars_ = std::move(bars);
    // Column divides by the scale, so it must not be zero even when every value is.
    scale_ = std::max(scale, 1);
    update();
}

QRectF TRosterChart::Plot() const {
    // Room below for the labels, above for the tallest bar's value.
    return QRectF(rect()).adjusted(4, 4 + fontMetrics().height(), -4, -4 - fontMetrics().height());
}

// With four bars in a plot 400 wide, a slot is 100: bar 1 starts 115 from the left and is 70 wide.
// A value of 30 on a scale of 60 fills half the height.
QRectF TRosterChart::Column(std::size_t i, int value) const {
    const QRectF plot = Plot();
    const double slot = plot.width() / static_cast<double>(std::max<std::size_t>(bars_.size(), 1));
    const double height = plot.height() * std::clamp(value, 0, scale_) / scale_;
    return {plot.left() + slot * static_cast<double>(i) + slot * 0.15, plot.bottom() - height, slot * 0.7, height};
}

QRectF TRosterChart::BarRect(std::size_t i) const { return Column(i, bars_.at(i).value); }
QRectF TRosterChart::OriginalRect(std::size_t i) const { return Column(i, bars_.at(i).original); }

void TRosterChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QColor text = palette().color(QPalette::Text);
    const QRectF plot = Plot();
    painter.setPen(QPen(text, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        const TBar& bar = bars_[i];
        const QRectF shape = BarRect(i);
        painter.fillRect(shape, TeamColour(bar.team));
        // Drawn after the fill, so an original lower than the bar still shows across it.
        if (bar.original != bar.value) {
            QPen outline(text, 1.5, Qt::DashLine);
            painter.setPen(outline);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(OriginalRect(i));
        }
        painter.setPen(text);
        // Widens the bar's rectangle back to nearly its whole slot, 0.98 of it, to give the label
        // more room.
        const QRectF slot(shape.left() - shape.width() * 0.2, plot.bottom() + 2, shape.width() * 1.4, fontMetrics().height());
        painter.drawText(slot, Qt::AlignHCenter | Qt::AlignTop, bar.label);
        // Smaller y is higher up, so the number stands clear of both the bar and a taller outline.
        const QRectF value(slot.left(), std::min(shape.top(), OriginalRect(i).top()) - fontMetrics().height(), slot.width(),
                           fontMetrics().height());
        painter.drawText(value, Qt::AlignHCenter | Qt::AlignBottom, QString::number(bar.value));
    }
}

}  // namespace ui
