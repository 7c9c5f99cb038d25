/*
 * Builds the translatable names of history steps: fixed ones are looked up in StepNames, the
 * others are patterns filled in with a seed or with the stat, team and member of a cell.
 */
#include "roster/step_names.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "roster/fighter_stats.h"
#include "roster/rom_layout.h"

namespace roster {

text::TMessage StepNamed(std::string_view source) {
    // The match is exact, letter case included: "paste" does not find "Paste".
    const auto named = std::find_if(StepNames.begin(), StepNames.end(),
                                    [&](const text::TPattern& pattern) { return source == pattern.source; });
    if (named == StepNames.end()) {
        throw std::invalid_argument("no step is named " + std::string(source));
    }
    return text::TMessage(*named);
}

text::TMessage RandomizeStepName(std::string_view seed) {
    return text::TMessage(ZEMBRIT_TEXT("Steps", "Randomize Stats (seed %1)"), {text::TMessage::Verbatim(std::string(seed))});
}

text::TMessage FieldStepName(int cell) {
    // Members count from 0 in a cell and from 1 in the name, so member 0 is shown as 1.
    return text::TMessage(ZEMBRIT_TEXT("Steps", "%1 of %2 %3"),
                          {text::TMessage(StatColumns[static_cast<std::size_t>(StatOfCell(cell))].name),
                           text::TMessage(TeamNames[static_cast<std::size_t>(TeamOfCell(cell))]),
                           text::TMessage::Number(MemberOfCell(cell) + 1)});
}

}  // namespace roster
