/*
 * Answers the table's questions straight from the document: apart from the portraits, loaded once
 * in the constructor, nothing is cached, so data() reads the bytes as they are at that moment. A
 * byte is clamped for display while its stored value stays at hand, and the gap between the two
 * decides the marks and notes. An edit goes the other way: setData alters one cell in a copy of
 * the stats and hands the copy to change_. It emits no dataChanged itself; views learn of a change
 * when Refresh is called.
 */
#include "ui/overview/overview_model.h"

#include <QApplication>
#include <QPalette>

#include "roster/step_names.h"
#include "table/pasted_block.h"
#include "ui/field_marks.h"
#include "ui/picture_file.h"
#include "ui/picture_image.h"
#include "ui/roster_names.h"

namespace ui {
namespace {

// Valid for stat columns alone: column 1 gives StatColumns[0], while the fighter column would turn
// into a huge index. Callers rule out the fighter and Total columns first.
const roster::TStatColumn& ColumnOf(int column) {
    return roster::StatColumns[static_cast<std::size_t>(column - TOverviewModel::FirstStatColumn)];
}

// Serves both directions, bytes on their way to the screen and typed numbers on their way to the
// document. With a range of 1 to 12, a stored 14 shows as 12.
int Clamped(int value, int column) {
    const roster::TStatColumn& stat = ColumnOf(column);
    return std::clamp(value, stat.minimum, stat.maximum);
}

}  // namespace

// The document is held by reference and must outlive the model.
TOverviewModel::TOverviewModel(const roster::TRomDocument& document, TChange change, const QString& imageFolder,
                               QObject* parent)
    : QAbstractTableModel(parent), document_(document), change_(std::move(change)) {
    for (int row = 0; row < roster::RecordCount; ++row) {
        // Picture numbers start at one within each team, so a team's first member reads 01.bmp.
        // Folder and team directory are joined without a separator.
        const QString file = imageFolder + QString::fromLatin1(roster::TeamImageDirs[static_cast<std::size_t>(TeamOfRow(row))]) +
                             QStringLiteral("/0%1.bmp").arg(row % roster::MembersPerTeam + 1);
        // A portrait that cannot be read leaves its row without one.
        try {
            const QImage image = WithTransparentBackground(LoadPictureFile(file));
            // The fast transformation picks whole pixels instead of blending them, so the
            // portrait's edge does not mix with the transparent background.
            portraits_[static_cast<std::size_t>(row)] =
                QPixmap::fromImage(image.scaledToHeight(24, Qt::FastTransformation));
        } catch (const std::exception&) {
        }
    }
}

// The table is flat: a valid parent is a cell, and a cell has no rows or columns beneath it.
int TOverviewModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : roster::RecordCount; }
int TOverviewModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

int TOverviewModel::Total(const roster::TStatsTable& stats, int row) {
    return table::ShownValue(stats, row, table::BlockTotalColumn);
}

int TOverviewModel::StoredTotal(const roster::TStatsTable& stats, int row) {
    return table::StoredTotal(stats, row);
}

// Not for the fighter column, which has no number; data() answers that column before it gets here.
int TOverviewModel::Shown(int row, int column) const {
    if (column == TotalColumn) return Total(document_.Stats(), row);
    return Clamped(document_.Stats()[static_cast<std::size_t>(CellOf(row, column))], column);
}

int TOverviewModel::OriginalShown(int row, int column) const {
    if (column == TotalColumn) return Total(document_.Original(), row);
    return Clamped(document_.Original()[static_cast<std::size_t>(CellOf(row, column))], column);
}

QString TOverviewModel::FighterName(int row) const {
    // The qualifier reaches the free function; without it the name would find this method.
    return ui::FighterName(TeamOfRow(row), row % roster::MembersPerTeam);
}

QString TOverviewModel::CellName(int row, int column) const {
    if (column == TotalColumn) return tr("Total of %1").arg(FighterName(row));
    if (column == FighterColumn) return FighterName(row);
    return ui::CellName(CellOf(row, column));
}

// Two separate comparisons drive the marks. Take a column of range 1 to 12 with 14 stored and 12
// in the original: both show 12, yet the cell counts as kept (14 is not 12) and as changed, since
// stats compare their stored bytes. The Total compares the sums shown, so the same edit leaves it
// unmarked as changed.
QVariant TOverviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row();
    const int column = index.column();
    if (column == FighterColumn) {
        switch (role) {
            case Qt::DisplayRole: return FighterName(row);
            case Qt::DecorationRole: return portraits_[static_cast<std::size_t>(row)];
            case SortRole: return row;
            default: return {};
        }
    }
    const bool isStat = column != TotalColumn;
    // The Total has no cell of its own; -1 is a filler that isStat keeps from being used as an
    // index.
    const int cell = isStat ? CellOf(row, column) : -1;
    const int stored = isStat ? document_.Stats()[static_cast<std::size_t>(cell)] : StoredTotal(document_.Stats(), row);
    const int shown = Shown(row, column);
    const int original = OriginalShown(row, column);
    const int storedOriginal = isStat ? document_.Original()[static_cast<std::size_t>(cell)] : original;
    const bool kept = stored != shown;
    const bool differs = isStat ? stored != storedOriginal : shown != original;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
        case SortRole:
            // An int rather than text, so sorting puts 9 before 10 and the delegate gets a number
            // to edit.
            return shown;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: {
            QStringList notes;
            if (kept) {
                notes << (isStat ? KeptNote(stored)
                                 : tr("The file's values add up to %1: some lie beyond their columns' ranges, and the "
                                      "cells show them clamped")
                                       .arg(stored));
            }
            if (differs) notes << OriginalNote(storedOriginal);
            return notes.isEmpty() ? QVariant() : QVariant(notes.join(u'\n'));
        }
        case Qt::BackgroundRole:
            return differs ? QVariant(ChangedBaseColour(QApplication::palette())) : QVariant();
        case Qt::ForegroundRole:
            return kept ? QVariant(KeptTextColour(QApplication::palette())) : QVariant();
        default:
            return {};
    }
}

QVariant TOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != HeaderTextRole && role != Qt::ToolTipRole)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const QString text = section == FighterColumn ? tr("Fighter")
                         : section == TotalColumn ? tr("Total")
                                                  : StatName(section - FirstStatColumn);
    // A name of several words ("Birth month", "Mes de nacimiento") takes
    // two lines, so that the narrow columns of the numbers show it whole.
    if (role == Qt::DisplayRole && text.contains(u' ')) {
        // Breaks at the space nearest the middle. "Mes de nacimiento" has 17 characters and its
        // middle at 8; the last space up to there is at 6 and none follows, giving "Mes de" above
        // "nacimiento". When the only space lies after the middle, split is -1 and that later
        // space is taken.
        const qsizetype middle = text.size() / 2;
        qsizetype split = text.lastIndexOf(u' ', middle);
        const qsizetype after = text.indexOf(u' ', middle);
        if (split < 0 || (after >= 0 && after - middle < middle - split)) split = after;
        return QString(text).replace(split, 1, u'\n');
    }
    return text;
}

Qt::ItemFlags TOverviewModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const int column = index.column();
    if (column != FighterColumn && column != TotalColumn && document_.IsOpen()) flags |= Qt::ItemIsEditable;
    return flags;
}

bool TOverviewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int column = index.column();
    if (role != Qt::EditRole || column == FighterColumn || column == TotalColumn || !document_.IsOpen()) return false;
    bool isNumber = false;
    const int wanted = value.toInt(&isNumber);
    if (!isNumber) return false;
    // The value shown, unchanged, keeps a byte beyond the range as stored.
    if (wanted == Shown(index.row(), column)) return true;
    roster::TStatsTable after = document_.Stats();
    // Clamping comes before the narrowing cast: a typed 300 ends at the column's maximum, where
    // the cast alone would wrap it to 44.
    after[static_cast<std::size_t>(CellOf(index.row(), column))] = static_cast<std::uint8_t>(Clamped(wanted, column));
    change_(roster::FieldStepName(CellOf(index.row(), column)), after);
    return true;
}

void TOverviewModel::Refresh() {
    // The number of rows and columns is fixed, so announcing changed values is enough; a model
    // reset would also drop the view's selection and any open editor.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace ui
