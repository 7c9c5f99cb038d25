// A message as JSON, for the page to show in its reader's language from the
// same catalogues as the window: {"c": context, "s": English pattern,
// "v": [values]}, {"t": verbatim text} or {"q": [parts]}.
#pragma once

#include <nlohmann/json.hpp>

#include "text/message.h"

namespace web {

nlohmann::json MessageJson(const text::TMessage& message);

}  // namespace web
