#include "roster/fighter_name.h"

#include <cstddef>

#include "roster/rom_layout.h"

namespace roster {

text::TMessage FighterName(int team, int member) {
    //: A fighter: the team's name and the member's number, "Wrestler 1"
    return text::TMessage(ZEMBRIT_TEXT("Fighters", "%1 %2"),
                          {text::TMessage(TeamNames[static_cast<std::size_t>(team)]), text::TMessage::Number(member + 1)});
}

}  // namespace roster
