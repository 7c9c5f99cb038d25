#include "ui/message_box.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "ui/error_display.h"

namespace ui {
namespace {

// Room a title bar takes beside its caption: the window menu, the close
// button and the margins of a common window manager, measured generously.
constexpr int TitleBarExtra = 120;

}  // namespace

void PrepareMessageBox(QMessageBox& box) {
    box.setWindowTitle(ApplicationTitle);
    box.setWindowModality(Qt::ApplicationModal);
    // A message box sizes itself to its text alone; a spacer across its
    // layout gives it the caption's width too.
    if (auto* layout = qobject_cast<QGridLayout*>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        const int width =
            QFontMetrics(titleFont).horizontalAdvance(ApplicationTitle) + TitleBarExtra;
        layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                        layout->rowCount(), 0, 1, layout->columnCount());
    }
}

void ShowInformation(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Information, QString(), message, QMessageBox::Ok, parent);
    PrepareMessageBox(box);
    box.exec();
}

}  // namespace ui
