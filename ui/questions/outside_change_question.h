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

// "Another program has changed Wrestler in rom.nes since ..."
QString OutsideChangeQuestion(const QString& fileName, const QStringList& teams);

TOutsideChangeAnswer AskAboutOutsideChange(QWidget* parent, const QString& fileName,
                                           const QStringList& teams);

}  // namespace ui
