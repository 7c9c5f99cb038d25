/*
 * Builds the overview window and keeps its table, team totals and chart in step over one
 * TOverviewModel. The table looks at the model through a sorting and filtering proxy, so a row
 * taken from the view must go through mapToSource before it names a fighter. The totals and the
 * chart do not listen to the model: ShowTotalsAndChart has to run after a change of values, team
 * or stat. Edits and pastes leave through the model's change callback, and what they did appears
 * here once Refresh is called.
 */
#include "ui/overview/roster_overview.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <stdexcept>

#include "file_io/whole_file.h"
#include "roster/step_names.h"
#include "table/pasted_block.h"
#include "table/team_totals.h"
#include "ui/error_display.h"
#include "ui/guarded_connect.h"
#include "ui/overview/roster_chart.h"
#include "ui/roster_names.h"
#include "ui/roster_path.h"
#include "ui/save_dialog.h"
#include "ui/translated_message.h"
#include "ui_roster_overview.h"

namespace ui {
namespace {

// The fighters of one team, or all (team -1), sorted by the numbers shown.
class TTeamFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetTeam(int team) {
        team_ = team;
        // Makes the proxy ask filterAcceptsRow again; setting team_ alone would leave the old rows
        // showing.
        invalidateFilter();
    }
    // Opens the protected test to the chart, so that it shows the same fighters as the table. The
    // row is the model's, not the proxy's.
    bool Accepts(int row) const { return filterAcceptsRow(row, {}); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override {
        return team_ < 0 || TOverviewModel::TeamOfRow(row) == team_;
    }

private:
    int team_ = -1;
};

// A stat's cell edits in a spin box limited to its column, as the form's.
// An editor takes the cell's value once, when it opens: a refresh of the
// table while it is open (an edit in the form, a Refresh) never replaces
// what the user is typing.
class TStatDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class picks a spin box because the model's edit value is an int. The proxy filters
    // rows only, so the column number is the model's own. The fighter and Total columns do not get
    // here from the table, as their cells are not editable.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* box = qobject_cast<QSpinBox*>(editor)) {
            const roster::TStatColumn& column =
                roster::StatColumns[static_cast<std::size_t>(index.column() - TOverviewModel::FirstStatColumn)];
            box->setRange(column.minimum, column.maximum);
        }
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static constexpr const char* Filled = "zembritFilled";
        // The view calls this again whenever the model reports changed data. The mark is a
        // property of the editor itself, so the next editor starts without it and is filled once
        // in its turn.
        if (editor->property(Filled).toBool()) return;
        editor->setProperty(Filled, true);
        QStyledItemDelegate::setEditorData(editor, index);
    }
};

}  // namespace

// The window flag makes this a window of its own although it has a parent, which still owns it.
// The model and the proxy belong to this widget in the same way.
TRosterOverview::TRosterOverview(const roster::TRomDocument& document, TOverviewModel::TChange change,
                                 std::function<void(int, int)> showFighter, const QString& imageFolder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      form_(std::make_unique<Ui::TRosterOverview>()),
      model_(new TOverviewModel(document, std::move(change), imageFolder, this)),
      rows_(new TTeamFilter(this)),
      showFighter_(std::move(showFighter)) {
    form_->setupUi(this);
    rows_->setSourceModel(model_);
    // Sorting compares the model's numbers; for the fighter column that number is the row, so the
    // sort set below starts the table in roster order.
    rows_->setSortRole(TOverviewModel::SortRole);
    QTableView* table = form_->OverviewTable;
    table->setModel(rows_);
    table->setItemDelegate(new TStatDelegate(table));
    table->sortByColumn(TOverviewModel::FighterColumn, Qt::AscendingOrder);
    // The fighters' names as wide as they need, the numbers sharing the rest,
    // each at least as wide as the longest column name needs, so that no
    // language's name is cut (Fusion and Windows draw the sort arrow above
    // the name, not beside it); the table scrolls sideways where the window
    // is too narrow for that.
    QHeaderView* header = table->horizontalHeader();
    // The mode for all columns comes first, as it would overwrite the fighter column's own. Both
    // follow setModel, because a mode for a single column needs that column to exist.
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(TOverviewModel::FighterColumn, QHeaderView::ResizeToContents);
    int widest = header->minimumSectionSize();
    for (int column = TOverviewModel::FirstStatColumn; column < TOverviewModel::ColumnCount; ++column) {
        // The display text may hold two lines, and the wider one counts: "Birth month" needs the
        // width of one word, not of both. The margin is added for both sides.
        for (const QString& line : model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().split(u'\n')) {
            widest = std::max(widest, header->fontMetrics().horizontalAdvance(line) +
                                          2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header));
        }
    }
    header->setMinimumSectionSize(widest);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The filter sees the table's keys before the table does, which lets it replace the view's own
    // handling of them.
    table->installEventFilter(this);
    connect(table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const int row = rows_->mapToSource(index).row();
        showFighter_(TOverviewModel::TeamOfRow(row), row % roster::MembersPerTeam);
    });

    form_->TeamFilter->addItem(tr("All teams"), -1);
    for (int team = 0; team < roster::TeamCount; ++team) form_->TeamFilter->addItem(TeamName(team), team);
    // Connected after the items are added: the first item changes the current index, and the
    // handler would then run with ChartStatSelect still empty. An empty box gives column 0, the
    // fighter's, for which the model has no number.
    ConnectGuarded(form_->TeamFilter, &QComboBox::currentIndexChanged, this, [this] {
        // The cast holds because the constructor makes rows_ as a TTeamFilter. The item's data is
        // the team number, or -1 for all, as the filter takes it.
        static_cast<TTeamFilter*>(rows_)->SetTeam(form_->TeamFilter->currentData().toInt());
        ShowTotalsAndChart();
    });

    form_->ChartStatSelect->addItem(tr("Total"), TOverviewModel::TotalColumn);
    for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
        form_->ChartStatSelect->addItem(StatName(stat), TOverviewModel::FirstStatColumn + stat);
    }
    ConnectGuarded(form_->ChartStatSelect, &QComboBox::currentIndexChanged, this, [this] { ShowTotalsAndChart(); });
    QStringList legend;
    for (int team = 0; team < roster::TeamCount; ++team) {
        // The label is rich text, so team names are escaped. The no-break space keeps each square
        // beside its name, and the colour comes from the chart itself so the two agree.
        legend << QStringLiteral("<span style=\"color:%1\">\u25A0</span>\u00A0%2")
                      .arg(TRosterChart::TeamColour(team).name(), TeamName(team).toHtmlEscaped());
    }
    form_->ChartLegend->setText(legend.join(QStringLiteral("\u00A0\u00A0 ")));

    SaveChart = new TSaveDialog(this);
    SaveChart->setObjectName(QStringLiteral("SaveChart"));
    SaveChart->FolderKind = QStringLiteral("chart");
    SaveChart->Title = tr("Export Chart");
    SaveChart->Filter = tr("PNG image (*.png)") + QStringLiteral("|*.png");
    ConnectGuarded(form_->ExportChartButton, &QPushButton::clicked, this, [this] { ExportChart(); });
    // The boxes were filled before their handlers were connected, so the first display has to be
    // asked for.
    ShowTotalsAndChart();
}

// Defined here, where the generated form class is complete; the unique_ptr needs that to delete
// it.
TRosterOverview::~TRosterOverview() = default;

QTableView* TRosterOverview::Table() const { return form_->OverviewTable; }
TRosterChart* TRosterOverview::Chart() const { return form_->Chart; }

void TRosterOverview::Refresh() {
    model_->Refresh();
    ShowTotalsAndChart();
}

void TRosterOverview::ShowTotalsAndChart() {
    const roster::TRomDocument& document = model_->Document();
    QStringList totals;
    // All teams are summed whatever the filter shows; only the chart below follows the filter.
    for (int team = 0; team < roster::TeamCount; ++team) {
        totals << tr("%1 %2").arg(TeamName(team)).arg(table::TeamTotal(document.Stats(), team));
    }
    form_->TeamTotalsText->setText(tr("Team totals (HP to Speed): %1").arg(totals.join(QStringLiteral(" \u00B7 "))));

    const int column = form_->ChartStatSelect->currentData().toInt();
    std::vector<TRosterChart::TBar> bars;
    int scale = 1;
    // Walks the model's rows, not the proxy's, so bars stay in roster order however the table is
    // sorted.
    for (int row = 0; row < roster::RecordCount; ++row) {
        if (!static_cast<const TTeamFilter*>(rows_)->Accepts(row)) continue;
        // The label is the place within the team, counted from one, and repeats from team to team;
        // the colour tells the teams apart.
        TRosterChart::TBar bar{QString::number(row % roster::MembersPerTeam + 1), TOverviewModel::TeamOfRow(row),
                               model_->Shown(row, column), model_->OriginalShown(row, column)};
        // Originals count too: with values 40 and 55 and an original of 70 the scale is 70, so
        // that outline fits in the plot. Starting from 1 covers fighters that are all zero.
        scale = std::max({scale, bar.value, bar.original});
        bars.push_back(bar);
    }
    form_->Chart->SetBars(std::move(bars), scale);
}

// The smallest rectangle around the selection, x for columns and y for rows. Selecting row 2,
// column 1 and row 5, column 3 gives rows 2 to 5 and columns 1 to 3, with the unselected cells
// between them included. Empty when nothing is selected.
std::optional<QRect> TRosterOverview::SelectedBlock() const {
    // Rows and columns as the table shows them, from the first to the last
    // selected in each direction.
    std::optional<QRect> block;
    for (const QModelIndex& index : form_->OverviewTable->selectionModel()->selectedIndexes()) {
        // One cell is one unit wide and high, so right() and bottom() name the last column and row
        // themselves, not the ones after.
        const QRect cell(index.column(), index.row(), 1, 1);
        block = block ? block->united(cell) : cell;
    }
    return block;
}

QStringList TRosterOverview::HeaderTexts() const {
    QStringList header;
    for (int column = 0; column < TOverviewModel::ColumnCount; ++column) {
        header << rows_->headerData(column, Qt::Horizontal, TOverviewModel::HeaderTextRole).toString();
    }
    return header;
}

QString TRosterOverview::SelectionText() const {
    const std::optional<QRect> block = SelectedBlock();
    if (!block) return QString();
    const int top = block->top(), bottom = block->bottom(), left = block->left(), right = block->right();
    QStringList lines;
    // Column names go along only when whole rows are copied; a narrower block is values alone.
    if (left == 0 && right == TOverviewModel::ColumnCount - 1) {
        lines << HeaderTexts().join(u'\t');
    }
    for (int row = top; row <= bottom; ++row) {
        QStringList cells;
        for (int column = left; column <= right; ++column) {
            cells << rows_->index(row, column).data(Qt::DisplayRole).toString();
        }
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

// The new table is worked out in full before anything is handed to the model, so a paste that
// fails leaves the document as it was, and one that succeeds is a single step however many cells
// it alters.
void TRosterOverview::PasteText(const QString& text) {
    // The rows as the table shows them, sorted and filtered; no selection,
    // no place.
    table::TBlockPlace place;
    for (int row = 0; row < rows_->rowCount(); ++row) {
        // Turns places on the screen into records: sorted by a stat, the first row shown may be
        // record 9, and a paste there must reach that fighter.
        place.records.push_back(rows_->mapToSource(rows_->index(row, 0)).row());
    }
    if (const std::optional<QRect> selected = SelectedBlock()) {
        place.top = selected->top();
        place.bottom = selected->bottom();
        place.left = selected->left();
        place.right = selected->right();
    } else {
        // An end before the start makes an empty range, distinct from a single selected row, where
        // the two are equal.
        place.bottom = place.top - 1;
    }
    table::TBlockTexts texts;
    for (const QString& name : HeaderTexts()) {
        texts.header.push_back(name.toStdString());
    }
    // Listed by record, not by shown row, and including fighters the filter hides.
    for (int record = 0; record < roster::RecordCount; ++record) {
        texts.fighters.push_back(model_->FighterName(record).toStdString());
    }
    texts.cellName = [this](int record, int column) {
        return text::TMessage::Verbatim(model_->CellName(record, column).toStdString());
    };
    roster::TStatsTable after;
    try {
        after = table::PastedBlock(model_->Document().Stats(), place, texts, text.toStdString());
    } catch (const table::EPasteError& error) {
        // Rethrown with its text in the user's language; eventFilter calls this method through
        // RunGuarded.
        throw std::runtime_error(Translated(error.Message()).toStdString());
    }
    // Pasting values that are already there makes no step in the history.
    if (after != model_->Document().Stats()) {
        model_->Change(roster::StepNamed("Paste"), after);
    }
}

void TRosterOverview::ExportChart() {
    SaveChart->SuggestName(QtPath(model_->Document().Path()));
    // Cancelling ends here, before the chart is drawn or a file touched.
    if (!SaveChart->Execute(this)) return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The picture shows the chart at its present size on screen, with the team and stat now
    // chosen. It is encoded in memory first, so the file is written from finished bytes.
    form_->Chart->grab().toImage().save(&buffer, "PNG");
    // The dialog asked before replacing a file.
    static_cast<void>(file_io::WriteNewFile(RosterPath(SaveChart->FileName),
                                            std::span(reinterpret_cast<const std::uint8_t*>(png.constData()),
                                                      static_cast<std::size_t>(png.size())),
                                            true, {model_->Document().Path()}));
}

bool TRosterOverview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_->OverviewTable && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps the key from the table, whose own Copy would put just the current
        // cell on the clipboard.
        if (key == QKeySequence::Copy) {
            QGuiApplication::clipboard()->setText(SelectionText());
            return true;
        }
        if (key == QKeySequence::Paste) {
            // PasteText throws on text it cannot place, and an exception must not travel through
            // Qt's event handling.
            RunGuarded([this] { PasteText(QGuiApplication::clipboard()->text()); });
            return true;
        }
        // A cell being edited takes its own Return, which commits it; only
        // a Return on a cell not being edited shows the fighter. (The
        // editor passes Return on to the table after the delegate has
        // queued the commit, so the table sees it either way; an editor
        // lies in the viewport and holds the focus.)
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !form_->OverviewTable->viewport()->isAncestorOf(QApplication::focusWidget())) {
            const QModelIndex current = form_->OverviewTable->currentIndex();
            if (current.isValid()) {
                const int row = rows_->mapToSource(current).row();
                showFighter_(TOverviewModel::TeamOfRow(row), row % roster::MembersPerTeam);
            }
            // The key is used up even without a current cell, so the table does not act on it as
            // well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ui
