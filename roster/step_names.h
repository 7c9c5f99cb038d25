// The steps of the history as every front end names them: Undo and Redo say
// "Undo Paste Fighter" or "Undo HP of Wrestler 1" in the window and the page
// alike, each in its reader's language, from these patterns.
#pragma once

#include <array>
#include <string_view>

#include "text/message.h"

namespace roster {

// The commands' steps, by their English source.
inline constexpr std::array<text::TPattern, 11> StepNames{{
    ZEMBRIT_TEXT("Steps", "Paste Fighter"),
    ZEMBRIT_TEXT("Steps", "Paste Team"),
    ZEMBRIT_TEXT("Steps", "Adjust Stats"),
    ZEMBRIT_TEXT("Steps", "Import Table"),
    ZEMBRIT_TEXT("Steps", "Revert Field"),
    ZEMBRIT_TEXT("Steps", "Revert Fighter"),
    ZEMBRIT_TEXT("Steps", "Revert Team"),
    // A block pasted into the Roster Overview.
    ZEMBRIT_TEXT("Steps", "Paste"),
    // A shared link's changes, applied to the ROM it was made for.
    ZEMBRIT_TEXT("Steps", "Share as Link"),
    // Changes a closed editor had not saved, taken back from its journal.
    ZEMBRIT_TEXT("Steps", "Recover Changes"),
    ZEMBRIT_TEXT("Steps", "Randomize Stats"),
}};

// The step of StepNames whose source is source; std::invalid_argument for
// a name that is none of them (a fault of the caller's).
text::TMessage StepNamed(std::string_view source);

// Randomize Stats from seed, named with it: "Randomize Stats (seed 4417)".
text::TMessage RandomizeStepName(std::string_view seed);

// A value typed into cell's field: "HP of Wrestler 1".
text::TMessage FieldStepName(int cell);

}  // namespace roster
