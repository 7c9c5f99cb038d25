// View > Roster Overview: the sixteen fighters in one sortable table, a
// team filter, the teams' totals and a chart, in a window of its own that
// shows the document the main form edits, as it changes. Ctrl+C copies the
// selection as tab-separated text, Ctrl+V pastes such a block into it, all
// or nothing and as one step; Return or a double click on a fighter shows
// it in the main form.
#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "ui/overview/overview_model.h"

class QTableView;
class QSortFilterProxyModel;

namespace Ui {
class TRosterOverview;
}

namespace ui {

class TRosterChart;
class TSaveDialog;

class TRosterOverview : public QWidget {
    Q_OBJECT

public:
    // showFighter shows a fighter (team, member) in the main form.
    TRosterOverview(const roster::TRomDocument& document, TOverviewModel::TChange change,
                    std::function<void(int team, int member)> showFighter, const QString& imageFolder,
                    QWidget* parent);
    ~TRosterOverview() override;

    // The document changed: values, marks, totals and chart anew.
    void Refresh();

    // The selection as tab-separated text, a header first when whole rows
    // are selected.
    QString SelectionText() const;
    // A block of such text into the selection (or from its one cell); throws
    // with the reason, changing nothing, where any value cannot go.
    void PasteText(const QString& text);
    void ExportChart();

    QTableView* Table() const;
    QSortFilterProxyModel* Rows() const { return rows_; }
    TRosterChart* Chart() const;
    TSaveDialog* SaveChart;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowTotalsAndChart();
    // The selection's bounding block (x: columns, y: rows), if any.
    std::optional<QRect> SelectedBlock() const;
    QStringList HeaderTexts() const;

    std::unique_ptr<Ui::TRosterOverview> form_;
    TOverviewModel* model_;
    QSortFilterProxyModel* rows_;
    std::function<void(int, int)> showFighter_;
};

}  // namespace ui
