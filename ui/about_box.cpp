/*
 * Fills a translated template with values known at run time, and shows the result in a message box
 * that holds its caller until it is closed.
 */
#include "ui/about_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/error_display.h"
#include "ui/translations.h"
#include "ui/message_box.h"

namespace ui {

QString AboutText() {
    // All four values go in through one arg() call, so a percent sign followed by a digit inside a
    // value stays text and is not taken for another place marker.
    return QCoreApplication::translate("About",
                                       "%1 %2\n\n"
                                       "Edits the fighters' stats in the ROM of a NES fighting game.\n\n"
                                       "MIT License. Copyright (c) 2026 The Zembrit Editor developers.\n\n"
                                       "Runs on Qt %3 (LGPL 3).\n\n"
                                       "The portraits are the project's own pixel art, drawn by its "
                                       "make_portraits tool; none is taken from the game.\n\n"
                                       "Language: %4")
        .arg(ApplicationTitle, QCoreApplication::applicationVersion(), QString::fromLatin1(qVersion()),
             LanguageName(LanguageInUse()));
}

void ShowAbout(QWidget* parent) {
    QMessageBox box(QMessageBox::Information, QString(), AboutText(), QMessageBox::Ok, parent);
    PrepareMessageBox(box);
    box.setWindowTitle(QCoreApplication::translate("About", "About %1").arg(ApplicationTitle));
    box.exec();
}

}  // namespace ui
