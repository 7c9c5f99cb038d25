// Work that survives a crash: every change not yet saved is written to this
// editor's journal (recovery/held_journal.h) moments after it is made, and
// cleared once nothing is unsaved. At the next start, and whenever a ROM is
// opened, the journals of editors that closed before saving are offered:
// Recover takes their changes back as one step, unsaved, over the file as it
// is now; Discard drops them; Decide Later keeps them for next time.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <string>

#include "recovery/held_journal.h"
#include "ui/session/rom_session.h"

namespace ui {

class TEditorWindow;

class TRecoveryFeature : public QObject {
    Q_OBJECT

public:
    // Journals in folder; by default the recovery folder of the program's data.
    TRecoveryFeature(TEditorWindow& window, QObject* parent,
                     std::string folder = recovery::THeldJournal::StandardFolder());
    // Closing normally, the user has saved or discarded every change.
    ~TRecoveryFeature() override;

    // Writes the journal now instead of moments later.
    void WriteJournal();

private:
    void Follow(TSessionChanges what);
    // The orphans, those of path alone where it is not empty, offered one
    // at a time, newest first, until one is recovered or the user decides
    // later: however many editors crashed, the user is asked only as long
    // as they choose to answer.
    void OfferOrphans(const std::string& path);
    // Whether to offer the next: true after Discard, false once the
    // changes were recovered, or the user decides later.
    bool Offer(recovery::THeldJournal::TOrphan& orphan);
    void Recover(const recovery::TJournal& journal);

    TEditorWindow& window_;
    std::string folder_;
    std::unique_ptr<recovery::THeldJournal> own_;
    QTimer writeSoon_;
    std::string shownPath_;
    bool offering_ = false;
};

}  // namespace ui
