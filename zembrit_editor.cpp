// Start-up: the application, its title, the one window, the event loop.
#include <QApplication>

#include "error_display.h"
#include "main.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(gui::ApplicationTitle);
    TMainForm MainForm;
    MainForm.show();
    return QApplication::exec();
}
