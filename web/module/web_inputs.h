// The objects the page hands the module, as embind value objects: each
// field named once here, read by embind, so that a field the page leaves
// out or misspells is refused at the call instead of read as nothing.
// Lists stay JavaScript arrays (a val), read where they are used.
#pragma once

#include <emscripten/val.h>

#include <string>

namespace web {

// A patch chosen: its file's name and bytes.
struct TPatchInputVal {
    std::string name;
    emscripten::val bytes = emscripten::val::undefined();
};

// Adjust Stats as the dialog stands: stat is a column or null for every
// stat; scope "fighter", "team" or "all"; operation "set", "add" or
// "scale"; the amount as typed, read by the core.
struct TAdjustmentInput {
    emscripten::val stat = emscripten::val::null();
    std::string scope;
    int team = 0;
    int member = 0;
    std::string operation;
    std::string amount;
};

// Where a block is pasted in the overview: the records in the rows' order,
// and the rows and columns of the cells chosen.
struct TBlockPlaceInput {
    emscripten::val records = emscripten::val::array();
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

// The overview's names in the language shown: its header, each fighter and
// each cell (a row of names per record).
struct TBlockTextsInput {
    emscripten::val header = emscripten::val::array();
    emscripten::val fighters = emscripten::val::array();
    emscripten::val cellNames = emscripten::val::array();
};

}  // namespace web
