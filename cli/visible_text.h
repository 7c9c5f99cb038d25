// Text from outside (file names, messages that quote them) as a terminal
// shows it safely: the rules tables' messages follow, so an escape sequence
// or a byte that is no UTF-8 in a name appears as \xNN, never raw.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// A file name given on the command line, whole.
std::string VisibleName(std::string_view name);
// A message, line by line: its line breaks stay, everything else as in a name.
std::string VisibleMessage(std::string_view message);

}  // namespace cli
