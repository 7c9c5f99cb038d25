/*
 * Writes the text to standard output in the local encoding, adding no newline.
 */
#include "ui/user_text.h"

#include <cstdio>

namespace ui {

void ShowUserText(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

}  // namespace ui
