// The question asked before showing a file that does not look like a ROM of
// this game, whose code a save would overwrite. Cancel is the default and
// Escape: only a deliberate choice opens it.
#pragma once

#include <QString>

class QWidget;

namespace ui {

// "demo.nes does not look like a ROM of this game: 57 of 128 stats lie
// outside their columns' ranges. Open it anyway?"
QString RomCheckQuestion(const QString& fileName, const QString& doubts);

// True for Open Anyway.
bool AskToOpenAnyway(QWidget* parent, const QString& fileName, const QString& doubts);

}  // namespace ui
