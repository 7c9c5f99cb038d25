// The core's own tables as the page reads them, so that no number or name
// of the core is spelled out again in TypeScript: the teams (their names as
// catalogue keys, portrait folders and chart colours), the stat columns
// (field, caption, name and range), the layout's counts, the largest ROM,
// the backups kept of each ROM and Adjust Stats' ranges.
#pragma once

#include <emscripten/val.h>

namespace web {

emscripten::val CoreTables();

}  // namespace web
