// The texts of the libraries below the window (their errors, the ROM
// judgement's doubts) in the window's language.
#pragma once

#include <QString>
#include <exception>

#include "text/message.h"

namespace ui {

QString Translated(const text::TMessage& message);
// An error's text: translated where it is a message, else as it stands.
QString ErrorText(const std::exception& error);

}  // namespace ui
