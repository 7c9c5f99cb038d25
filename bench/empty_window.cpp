// The floor for the editor's start-up: the least a Qt Widgets program does to
// show a window of the editor's size. With --with-text the window holds one
// label in a layout, so, like every window that shows text, it loads the
// font database before it is shown; the bare window never loads any font.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.setFixedSize(449, 273);
    if (argc > 1 && std::strcmp(argv[1], "--with-text") == 0) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Stats"), &window));
    }
    window.show();
    return QApplication::exec();
}
