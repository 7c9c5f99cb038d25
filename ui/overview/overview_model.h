// The sixteen fighters as a table model: a row per fighter (its portrait
// and name), a column per stat, and the Total of the six fighting stats.
// Values show as the form's fields show them: clamped to their column, a
// byte kept beyond its range marked, and a value that differs from the
// original marked with the original in its tooltip. Every change goes to
// the window, which makes it a step of the document's history.
#pragma once

#include <QAbstractTableModel>
#include <QPixmap>
#include <array>
#include <functional>

#include "roster/rom_document.h"
#include "text/message.h"

namespace ui {

class TOverviewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn { FighterColumn = 0, FirstStatColumn = 1, TotalColumn = FirstStatColumn + roster::StatsPerFighter };
    static constexpr int ColumnCount = TotalColumn + 1;
    // The number a column sorts by: the value shown, or the fighter's place.
    static constexpr int SortRole = Qt::UserRole;
    // A column's name on one line, as copied text names it; the header
    // shows a name of several words on two.
    static constexpr int HeaderTextRole = Qt::UserRole + 1;
    // The fighting stats a Total sums: HP to Speed.
    static constexpr int FightingStats = 6;

    // change makes a step named name of the stats after; portraits are
    // read from imageFolder as the form reads them.
    using TChange = std::function<void(const text::TMessage& name, const roster::TStatsTable& after)>;
    TOverviewModel(const roster::TRomDocument& document, TChange change, const QString& imageFolder,
                   QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The document changed: every value anew.
    void Refresh();

    static int TeamOfRow(int row) { return row / roster::MembersPerTeam; }
    static int CellOf(int row, int column) { return row * roster::StatsPerFighter + column - FirstStatColumn; }
    // The value a cell shows (clamped to its column), and the Total.
    int Shown(int row, int column) const;
    int OriginalShown(int row, int column) const;
    // The sum of a fighter's fighting stats as the cells show them, so that
    // a row adds up; StoredTotal sums the bytes as the file holds them,
    // which a kept value beyond its range makes larger.
    static int Total(const roster::TStatsTable& stats, int row);
    static int StoredTotal(const roster::TStatsTable& stats, int row);
    QString FighterName(int row) const;
    // "Punch of Wrestler 2", as the form names a step.
    QString CellName(int row, int column) const;
    const roster::TRomDocument& Document() const { return document_; }
    // after as one step named name, through the window.
    void Change(const text::TMessage& name, const roster::TStatsTable& after) { change_(name, after); }

private:
    const roster::TRomDocument& document_;
    TChange change_;
    std::array<QPixmap, roster::RecordCount> portraits_;
};

}  // namespace ui
