// Portraits for widget tests: one colour per team and member, so a test can
// tell from a pixel which portrait a control shows.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>

namespace testing_support {

inline const char* const TeamDirs[4] = {"wrestlers", "street", "kung_fu", "judo"};

// The colour that marks the portrait of (team, member).
inline QRgb PortraitColour(int team, int member) {
    return qRgb(40 + 50 * team, 40 + 50 * member, 200);
}

// The sixteen portraits below folder, which ends in a separator; the
// bottom-left pixel, the background, is magenta.
inline void WritePortraits(const QString& folder) {
    for (int team = 0; team < 4; ++team) {
        QDir().mkpath(folder + TeamDirs[team]);
        for (int member = 0; member < 4; ++member) {
            QImage portrait(23, 31, QImage::Format_RGB32);
            portrait.fill(PortraitColour(team, member));
            portrait.setPixel(0, 30, qRgb(255, 0, 255));
            portrait.save(QStringLiteral("%1%2/0%3.bmp").arg(folder, TeamDirs[team]).arg(member + 1), "BMP");
        }
    }
}

}  // namespace testing_support
