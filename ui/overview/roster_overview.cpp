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
#include "ui/error_display.h"
#include "ui/guarded_connect.h"
#include "ui/overview/roster_chart.h"
#include "ui/roster_names.h"
#include "ui/roster_path.h"
#include "ui/save_dialog.h"
#include "table/table_fields.h"
#include "ui_roster_overview.h"

namespace ui {
namespace {

// The fighters of one team, or all (team -1), sorted by the numbers shown.
class TTeamFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetTeam(int team) {
        team_ = team;
        invalidateFilter();
    }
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
        if (editor->property(Filled).toBool()) return;
        editor->setProperty(Filled, true);
        QStyledItemDelegate::setEditorData(editor, index);
    }
};

}  // namespace

TRosterOverview::TRosterOverview(const roster::TRomDocument& document, TOverviewModel::TChange change,
                                 std::function<void(int, int)> showFighter, const QString& imageFolder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      form_(std::make_unique<Ui::TRosterOverview>()),
      model_(new TOverviewModel(document, std::move(change), imageFolder, this)),
      rows_(new TTeamFilter(this)),
      showFighter_(std::move(showFighter)) {
    form_->setupUi(this);
    rows_->setSourceModel(model_);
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
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(TOverviewModel::FighterColumn, QHeaderView::ResizeToContents);
    int widest = header->minimumSectionSize();
    for (int column = TOverviewModel::FirstStatColumn; column < TOverviewModel::ColumnCount; ++column) {
        for (const QString& line : model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().split(u'\n')) {
            widest = std::max(widest, header->fontMetrics().horizontalAdvance(line) +
                                          2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header));
        }
    }
    header->setMinimumSectionSize(widest);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->installEventFilter(this);
    connect(table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const int row = rows_->mapToSource(index).row();
        showFighter_(TOverviewModel::TeamOfRow(row), row % roster::MembersPerTeam);
    });

    form_->TeamFilter->addItem(tr("All teams"), -1);
    for (int team = 0; team < roster::TeamCount; ++team) form_->TeamFilter->addItem(TeamName(team), team);
    ConnectGuarded(form_->TeamFilter, &QComboBox::currentIndexChanged, this, [this] {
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
    ShowTotalsAndChart();
}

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
    for (int team = 0; team < roster::TeamCount; ++team) {
        int sum = 0;
        for (int member = 0; member < roster::MembersPerTeam; ++member) {
            sum += TOverviewModel::Total(document.Stats(), team * roster::MembersPerTeam + member);
        }
        totals << tr("%1 %2").arg(TeamName(team)).arg(sum);
    }
    form_->TeamTotalsText->setText(tr("Team totals (HP to Speed): %1").arg(totals.join(QStringLiteral(" \u00B7 "))));

    const int column = form_->ChartStatSelect->currentData().toInt();
    std::vector<TRosterChart::TBar> bars;
    int scale = 1;
    for (int row = 0; row < roster::RecordCount; ++row) {
        if (!static_cast<const TTeamFilter*>(rows_)->Accepts(row)) continue;
        TRosterChart::TBar bar{QString::number(row % roster::MembersPerTeam + 1), TOverviewModel::TeamOfRow(row),
                               model_->Shown(row, column), model_->OriginalShown(row, column)};
        scale = std::max({scale, bar.value, bar.original});
        bars.push_back(bar);
    }
    form_->Chart->SetBars(std::move(bars), scale);
}

std::optional<QRect> TRosterOverview::SelectedBlock() const {
    // Rows and columns as the table shows them, from the first to the last
    // selected in each direction.
    std::optional<QRect> block;
    for (const QModelIndex& index : form_->OverviewTable->selectionModel()->selectedIndexes()) {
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

void TRosterOverview::PasteText(const QString& text) {
    // The whole table as text is a few hundred characters; anything far
    // larger is no block of it, and is not split up to find that out.
    constexpr qsizetype MostText = 64 * 1024;
    if (text.size() > MostText) {
        throw std::runtime_error(tr("The clipboard holds %1 characters, far more than the table; nothing was pasted")
                                     .arg(text.size())
                                     .toStdString());
    }
    QStringList lines = QString(text).remove(u'\r').split(u'\n');
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    std::vector<QStringList> block;
    for (const QString& line : lines) block.push_back(line.split(u'\t'));
    if (!block.empty() && block.front() == HeaderTexts()) block.erase(block.begin());
    const std::optional<QRect> selected = SelectedBlock();
    if (block.empty() || !selected) return;
    const int top = selected->top(), bottom = selected->bottom(), left = selected->left(), right = selected->right();
    const int height = static_cast<int>(block.size());
    const int width = static_cast<int>(block.front().size());
    for (const QStringList& line : block) {
        if (line.size() != width) {
            throw std::runtime_error(tr("The clipboard's lines do not all hold %1 values; nothing was pasted").arg(width).toStdString());
        }
    }
    const bool oneCell = top == bottom && left == right;
    if (!oneCell && (bottom - top + 1 != height || right - left + 1 != width)) {
        throw std::runtime_error(tr("The clipboard holds %1 × %2 values and the selection %3 × %4; nothing was pasted")
                                     .arg(height).arg(width).arg(bottom - top + 1).arg(right - left + 1).toStdString());
    }
    if (top + height > rows_->rowCount() || left + width > TOverviewModel::ColumnCount) {
        throw std::runtime_error(tr("The clipboard's %1 × %2 values do not fit from the selected cell; nothing was pasted")
                                     .arg(height).arg(width).toStdString());
    }
    roster::TStatsTable after = model_->Document().Stats();
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            const QModelIndex index = rows_->index(top + i, left + j);
            const int row = rows_->mapToSource(index).row();
            const int column = left + j;
            const QString value = block[static_cast<std::size_t>(i)][j].trimmed();
            const QString shown = index.data(Qt::DisplayRole).toString();
            // A Total follows from the stats, whatever was pasted into it.
            if (column == TOverviewModel::TotalColumn) {
                continue;
            }
            if (column == TOverviewModel::FighterColumn) {
                // Its own name comes back; another cannot go there.
                if (value != shown) {
                    throw std::runtime_error(tr("%1 cannot be changed here (\"%2\"); nothing was pasted")
                                                 .arg(model_->CellName(row, column), value.left(32)).toStdString());
                }
                continue;
            }
            // Numbers as Import Table and Paste Fighter read them: digits only.
            const table::TNumber number = table::NumberOfText(value.toStdString());
            const roster::TStatColumn& stat =
                roster::StatColumns[static_cast<std::size_t>(column - TOverviewModel::FirstStatColumn)];
            if (!number.value || !stat.Holds(*number.value)) {
                throw std::runtime_error(tr("%1: \"%2\" is not a number from %3 to %4; nothing was pasted")
                                             .arg(model_->CellName(row, column), value.left(32))
                                             .arg(stat.minimum)
                                             .arg(stat.maximum)
                                             .toStdString());
            }
            // The value shown, unchanged, keeps a byte beyond the range as stored.
            if (*number.value != model_->Shown(row, column)) {
                after[static_cast<std::size_t>(TOverviewModel::CellOf(row, column))] = static_cast<std::uint8_t>(*number.value);
            }
        }
    }
    if (after != model_->Document().Stats()) {
        model_->Change(tr("Paste"), after);
    }
}

void TRosterOverview::ExportChart() {
    SaveChart->SuggestName(QtPath(model_->Document().Path()));
    if (!SaveChart->Execute(this)) return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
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
        if (key == QKeySequence::Copy) {
            QGuiApplication::clipboard()->setText(SelectionText());
            return true;
        }
        if (key == QKeySequence::Paste) {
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
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ui
