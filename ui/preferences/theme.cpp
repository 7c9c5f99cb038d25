/*
 * Switches the whole application between the system's look and Fusion with a light or dark
 * palette. ApplyTheme remembers what it last showed and does nothing when asked for the same
 * again. SystemLook keeps the style and palette found on its first call, so no other code may
 * change them before ApplyTheme first runs.
 */
#include "ui/preferences/theme.h"

#include <QApplication>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <optional>

namespace ui {
namespace {

struct TSystemLook {
    QString style;
    QPalette palette;
};

const TSystemLook& SystemLook() {
    // Set once, on the first call; later calls return the same look even after the style has
    // changed.
    static const TSystemLook look{QApplication::style()->name(), QApplication::palette()};
    return look;
}

}  // namespace

QPalette DarkPalette() {
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2A, 0x2A, 0x2A);
    const QColor text(0xE8, 0xE8, 0xE8);
    const QColor disabled(0x80, 0x80, 0x80);
    QPalette palette(text, window, window.lighter(150), window.darker(200), window.darker(150), text, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabled);
    palette.setColor(QPalette::Highlight, QColor(0x2F, 0x65, 0xCA));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
    palette.setColor(QPalette::BrightText, QColor(0xFF, 0x6B, 0x6B));
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
        // The calls above set a role for all colour groups, disabled included, so the grey has to
        // come after them.
        palette.setColor(QPalette::Disabled, role, disabled);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

bool SystemPrefersDark() {
#ifdef Q_OS_WIN
    const QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    // Where the value is missing, 1 stands in and the answer is light.
    return personalize.value(QStringLiteral("AppsUseLightTheme"), 1).toInt() == 0;
#else
    return false;
#endif
}

void ApplyTheme(TTheme theme) {
    static std::optional<TTheme> shown;
    const TSystemLook& system = SystemLook();
    // Settled before the comparison below, so going from System to Dark on a dark system rebuilds
    // nothing.
    if (theme == TTheme::System && SystemPrefersDark()) {
        theme = TTheme::Dark;
    }
    // The system's look is there from the start: nothing to build for it.
    if (theme == shown.value_or(TTheme::System)) {
        shown = theme;
        return;
    }
    shown = theme;
    if (theme == TTheme::System) {
        // The application takes ownership of the style.
        QApplication::setStyle(QStyleFactory::create(system.style));
        QApplication::setPalette(system.palette);
        return;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The style must be set first: the light palette is asked from the style now in place, which
    // is Fusion.
    QApplication::setPalette(theme == TTheme::Dark ? DarkPalette() : QApplication::style()->standardPalette());
}

}  // namespace ui
