#include "ui/recovery/recovery_feature.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

#include "roster/archived_rom.h"
#include "roster/step_names.h"
#include "ui/editor_window.h"
#include "ui/error_display.h"
#include "ui/questions/unsaved_question.h"
#include "ui/recovery/recovery_question.h"
#include "ui/roster_path.h"
#include "ui/translated_message.h"

namespace ui {
namespace {

// How long after a change its journal is written: typing a value writes it
// once, and a crash loses at most this much.
constexpr int JournalDelayMs = 250;

}  // namespace

TRecoveryFeature::TRecoveryFeature(TEditorWindow& window, QObject* parent, std::string folder)
    : QObject(parent), window_(window), folder_(std::move(folder)) {
    writeSoon_.setSingleShot(true);
    writeSoon_.setInterval(JournalDelayMs);
    connect(&writeSoon_, &QTimer::timeout, this, [this] { WriteJournal(); });
    connect(&window_.Session(), &TRomSession::Changed, this,
            [this](TSessionChanges what) { Follow(what); });
    window_.AfterFirstPaint([this] { RunGuarded([&] { OfferOrphans({}); }); });
}

TRecoveryFeature::~TRecoveryFeature() {
    if (own_) {
        own_->Clear();
    }
}

void TRecoveryFeature::WriteJournal() {
    writeSoon_.stop();
    if (folder_.empty()) {
        return;
    }
    const roster::TRomDocument& document = window_.Session().Document();
    const roster::TStatsTable edited = document.Stats();
    const roster::TStatsTable saved = document.FileStats();
    // The journal is a net under the saves, never a step of its own: a
    // journal that cannot be written (a full disk) keeps the last one, and
    // the save that follows says what is wrong with the disk.
    try {
        if (!document.IsOpen() || edited == saved) {
            if (own_) own_->Clear();
            return;
        }
        if (!own_) {
            own_ = recovery::THeldJournal::Claim(folder_);
        }
        recovery::TJournal journal;
        journal.path = document.Path();
        journal.entry = document.ArchivedEntry();
        journal.fileSize = document.FileSize();
        journal.saved = saved;
        journal.edited = edited;
        journal.time = QDateTime::currentSecsSinceEpoch();
        own_->Write(journal);
    } catch (const std::exception&) {
    }
}

void TRecoveryFeature::Follow(TSessionChanges what) {
    if (what & (TSessionChange::Records | TSessionChange::File)) {
        if (!writeSoon_.isActive()) writeSoon_.start();
    }
    const std::string& path = window_.Session().Document().Path();
    if ((what & TSessionChange::File) && path != shownPath_) {
        shownPath_ = path;
        if (!path.empty() && !offering_) {
            // After the open has run its course: its questions and its view first.
            QTimer::singleShot(0, this, [this, path] {
                if (window_.Session().Document().Path() == path)
                    RunGuarded([&] { OfferOrphans(path); });
            });
        }
    }
}

void TRecoveryFeature::OfferOrphans(const std::string& path) {
    if (folder_.empty() || offering_) {
        return;
    }
    offering_ = true;
    struct TDone {
        bool& flag;
        ~TDone() { flag = false; }
    } done{offering_};
    std::vector<recovery::THeldJournal::TOrphan> orphans = recovery::THeldJournal::Orphans(folder_);
    for (recovery::THeldJournal::TOrphan& orphan : orphans) {
        if ((path.empty() || orphan.journal.path == path) && !Offer(orphan)) {
            return;  // one ROM is open at a time: the others wait for it
        }
    }
}

bool TRecoveryFeature::Offer(recovery::THeldJournal::TOrphan& orphan) {
    const recovery::TJournal& journal = orphan.journal;
    TRecoveryOffer offer;
    offer.fileName = QFileInfo(QtPath(journal.path)).fileName();
    if (!journal.entry.empty()) {
        offer.fileName = QString::fromStdString(
            roster::ArchivedRomName(offer.fileName.toStdString(), journal.entry));
    }
    offer.teams = TeamNames(journal.UnsavedTeams());
    offer.time = QDateTime::fromSecsSinceEpoch(journal.time);
    try {
        // The journal's ROM as it is now; the reason where it cannot be read.
        const roster::TRomContents now = roster::RomContentsAt(
            journal.path, QFileInfo(QtPath(journal.path)).fileName().toStdString(), journal.entry);
        offer.fileChanged = !recovery::SameBase(journal, now.fileSize, now.Stats());
    } catch (const std::exception& error) {
        offer.notOpened = ErrorText(error);
    }
    switch (AskToRecover(window_.Widget(), offer)) {
        case TRecoveryAnswer::DecideLater: return false;
        case TRecoveryAnswer::Discard: orphan.held->Clear(); return true;
        case TRecoveryAnswer::Recover: break;
    }
    const roster::TRomDocument& document = window_.Session().Document();
    if (document.Path() != journal.path) {
        window_.OpenRomFile(QtPath(journal.path));
        if (document.Path() != journal.path) {
            return false;  // not opened (cancelled, refused): kept for later
        }
    }
    Recover(journal);
    // This editor's journal holds them now; only then does the orphan go.
    WriteJournal();
    orphan.held->Clear();
    return false;
}

void TRecoveryFeature::Recover(const recovery::TJournal& journal) {
    const roster::TRomDocument& document = window_.Session().Document();
    const roster::TStatsTable after = recovery::RecoveredStats(journal, document.FileStats());
    window_.Session().Modify(TSessionChange::Records | TSessionChange::History,
                             [&](roster::TRomDocument& edited) {
                                 edited.CloseStep();
                                 edited.Change(roster::StepNamed("Recover Changes"), after);
                             });
    const std::vector<int> teams = journal.UnsavedTeams();
    if (!teams.empty() &&
        std::find(teams.begin(), teams.end(), window_.ShownTeam()) == teams.end()) {
        window_.ShowTeam(teams.front());
    }
}

}  // namespace ui
