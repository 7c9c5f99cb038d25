// A fighter as messages name one: "Wrestler 1", in the reader's language.
#pragma once

#include "text/message.h"

namespace roster {

// team and member count from 0.
text::TMessage FighterName(int team, int member);

}  // namespace roster
