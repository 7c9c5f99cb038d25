#include "ui/main.h"
#include "ui/guarded_connect.h"
#include "ui/portable.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeySequence>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "file_io/data_folder.h"
#include "file_io/file_path.h"
#include "ui/about_box.h"
#include "ui/app_icon.h"
#include "ui/component_lookup.h"
#include "ui/compare/compare_feature.h"
#include "ui/edit/edit_feature.h"
#include "ui/error_display.h"
#include "ui/form_view.h"
#include "ui/feature_command.h"
#include "ui/files/files_feature.h"
#include "ui/form_window.h"
#include "ui/overview/overview_feature.h"
#include "ui/backups/backups_feature.h"
#include "ui/patches/patches_feature.h"
#include "ui/randomize/randomize_feature.h"
#include "ui/recovery/recovery_feature.h"
#include "ui/rom_info/rom_info_feature.h"
#include "ui/play/play_feature.h"
#include "ui/preferences/preferences_feature.h"
#include "ui/tables/tables_feature.h"
#include "ui/open_dialog.h"
#include "ui/picture_image.h"
#include "ui/recent/recent_roms.h"
#include "ui/recent/recent_rom_question.h"
#include "ui/roster_names.h"
#include "ui/roster_path.h"
#include "ui/save_dialog.h"
#include "ui/spin_edit.h"
#include "ui/team_select_box.h"
#include "ui_main.h"

namespace {

// Hints only tag the stat fields with their row; they are never shown. A
// field's notes (the value it keeps, the original's) are shown in their place.
class THintSuppressor : public QObject {
public:
    using QObject::QObject;

protected:
    // Sees events before the watched widget does. Tool tip events end here whatever they are for;
    // everything else goes on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return QObject::eventFilter(watched, event);
        }
        // The pointer rests on the field's text box as often as on the field.
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* field = qobject_cast<ui::TSpinEdit*>(widget);
        if (field == nullptr && widget != nullptr) {
            field = qobject_cast<ui::TSpinEdit*>(widget->parentWidget());
        }
        // The cast to QHelpEvent holds because the type was checked above: Qt sends ToolTip events
        // as that class.
        if (field != nullptr && !field->Notes().isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), field->Notes(), widget);
        } else {
            // Takes down a tip still showing from a neighbouring field when the pointer has moved
            // to a widget without notes.
            QToolTip::hideText();
        }
        // True stops the event, so QWidget's own handling, which would show the hint stored as the
        // widget's tool tip, does not run.
        return true;
    }
};

}  // namespace

TMainForm::TMainForm(const QString& imageFolder, QWidget* parent)
    : QMainWindow(parent), form_(std::make_unique<Ui::TMainForm>()), imageFolder_(imageFolder) {
    // Fonts metric-compatible with the one the layout was drawn for, so its
    // captions fit their places; any sans-serif font where none is installed.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica"), font.family()});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);
    form_->setupUi(this);
    // Labels size themselves to their caption, from the place the form gives them.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }

    // The teams as every message names them.
    for (int team = 0; team < roster::TeamCount; ++team) {
        form_->TeamSelect->setItemText(team, ui::TeamName(team));
    }
    StatsGroupBox = form_->StatsGroupBox;
    ActionsGroupBox = form_->ActionsGroupBox;
    TeamSelect = form_->TeamSelect;
    LoadButton = form_->LoadButton;
    SaveButton = form_->SaveButton;
    ClientArea = form_->ClientArea;
    MainMenu = form_->MainMenu;
    OpenRom = new ui::TOpenDialog(this);
    OpenRom->setObjectName(QStringLiteral("OpenRom"));
    OpenRom->FolderKind = QStringLiteral("rom");
    OpenRom->Filter = tr("NES Rom (*.nes)") + QStringLiteral("|*.nes|") + tr("ROM in an archive (*.zip *.gz)") +
                      QStringLiteral("|*.zip;*.gz");

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The form keeps its size below a menu bar of the platform's height.
    ClientArea->setFixedSize(ClientArea->minimumSize());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    setAutoFillBackground(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    setAcceptDrops(true);
    ui::NameControls(*this, TeamSelect->currentIndex());

    auto* hintSuppressor = new THintSuppressor(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(hintSuppressor);
    }

    connect(session_, &ui::TRomSession::Changed, this, &TMainForm::FollowSession);
    // The features, each with its own actions, dialogs and handlers.
    window_ = std::make_unique<ui::TFormWindow>(*this);
    new ui::TTablesFeature(*window_, this);
    auto* preferences = new ui::TPreferencesFeature(*window_, this);
    new ui::TPlayFeature(*window_, *preferences, this);
    new ui::TOverviewFeature(*window_, this);
    edit_ = new ui::TEditFeature(*window_, this);
    compare_ = new ui::TCompareFeature(*window_, this);
    new ui::TPatchesFeature(*window_, *compare_, this);
    new ui::TRomInfoFeature(*window_, this);
    new ui::TBackupsFeature(*window_, *compare_, this);
    files_ = new ui::TFilesFeature(*window_, *compare_, this);
    new ui::TRecoveryFeature(*window_, this);
    new ui::TRandomizeFeature(*window_, this);
    ui::ConnectGuarded(LoadButton, &QPushButton::clicked, this, [this] { LoadButtonClick(LoadButton); });
    ui::ConnectGuarded(TeamSelect, &ui::TTeamSelectBox::Selected, this, [this] { TeamSelectSelect(TeamSelect); });
    ui::ConnectGuarded(SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(SaveButton); });
    AddFormCommands();
    for (int k = 1; k <= roster::CellsPerTeam; ++k) {
        ui::TSpinEdit* field = StatsEdit(k);
        ui::ConnectGuarded(field, &ui::TSpinEdit::Changed, this, [this, field] { StatsEdit1Change(field); });
        ui::ConnectGuarded(field, &ui::TSpinEdit::editingFinished, this, [this, field] { StatsEdit1Exit(field); });
        // Undo and Redo above the field's text commands; the reverts of its
        // own fighter, wherever the focus is, below them.
        connect(field, &ui::TSpinEdit::ContextMenuOpening, this, [this, field](QMenu* menu) {
            ui::RunGuarded([&] {
                edit_->AddHistoryItems(menu);
                menu->addSeparator();
                compare_->AddRevertItems(menu, ui::CellOfField(field, TeamSelect->currentIndex()));
            });
        });
    }
}

TMainForm::~TMainForm() {
    // QWidget's destructor hides the window, which takes the focus from a
    // field and raises its signals; they must not reach a window that is by
    // then no longer a TMainForm.
    for (QObject* child : findChildren<QObject*>()) {
        child->disconnect(this);
    }
    // The windows of their own go before the session: the Roster Overview
    // reads the document as it closes, and Qt would delete the session, the
    // form's first child, first.
    for (QWidget* window : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (window->isWindow()) {
            delete window;
        }
    }
}




namespace {

// The one local file a drop carries, or "".
QString DroppedFile(const QMimeData* data) {
    // The count is tested before front() is used, which needs a list that is not empty. Two files
    // at once, or a link to a web page, count as no file.
    if (data == nullptr || data->urls().size() != 1 || !data->urls().front().isLocalFile()) {
        return QString();
    }
    return data->urls().front().toLocalFile();
}

}  // namespace

// Leaving the event unaccepted refuses the drag, and Qt then sends no drop for it.
void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TMainForm::dropEvent(QDropEvent* event) {
    // Read anew from the drop's own data; nothing is kept from the moment the drag entered.
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // Questions and errors wait until the drop has returned, so the program
    // the file came from is not held up until the user answers them.
    QTimer::singleShot(0, this, [this, path] { ui::RunGuarded([&] { OpenRomFile(path); }); });
}


bool TMainForm::event(QEvent* event) {
    // The icon, drawn at every size and handed to the window system, costs
    // as much as the rest of the start-up: it follows the first frame.
    // A theme chosen in Preferences, or the system's changed.
    if (event->type() == QEvent::ApplicationPaletteChange && window_) {
        window_->FollowPalette();
    }
    // So does whatever the features left for after it.
    if (event->type() == QEvent::Paint && !iconSet_) {
        iconSet_ = true;
        QTimer::singleShot(0, this, [this] {
            setWindowIcon(ui::AppIcon());
            window_->FirstPainted();
        });
    }
    return QMainWindow::event(event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A failing save shows its error and keeps the window, nothing discarded.
    bool mayClose = false;
    ui::RunGuarded([&] { mayClose = files_->SettleUnsavedTeams(ui::TUnsavedMoment::Closing); });
    event->setAccepted(mayClose);
}

QObject* TMainForm::FindComponent(QStringView name) const {
    return ui::FindComponent(this, name);
}

ui::TSpinEdit* TMainForm::StatsEdit(int k) const {
    return ui::StatsEditOf(*this, k);
}

ui::TImage* TMainForm::TeamMemberImg(int n) const {
    return ui::TeamMemberImgOf(*this, n);
}
