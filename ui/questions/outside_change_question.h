// The question asked before a save would overwrite records that another
// program (an emulator, a patcher, a second editor) has changed in the file
// since this window last read or wrote them. Cancel is the default, so
// neither Enter nor Escape overwrites anything.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

enum class TOutsideChangeAnswer { Overwrite, Reload, Cancel };
// Saving writes the records into the file; Copying writes the file as
// edited elsewhere (Save As, a copy to play), where Overwrite means that
// the records shown go into the copy, the other program's replaced.
enum class TOutsideChangeMoment { Saving, Copying };

// "Another program has changed Wrestler in rom.nes since ..."
QString OutsideChangeQuestion(const QString& fileName, const QStringList& teams,
                              TOutsideChangeMoment moment = TOutsideChangeMoment::Saving);

TOutsideChangeAnswer AskAboutOutsideChange(QWidget* parent, const QString& fileName, const QStringList& teams,
                                           TOutsideChangeMoment moment = TOutsideChangeMoment::Saving);

}  // namespace ui
