/*
 * Gathers the core's teams, stat columns, limits and adjustment ranges into one JavaScript object
 * for the page. Names the page has to translate go out as message JSON through Text, colours as
 * CSS strings, and counts and ranges as plain numbers. The arrays keep the core's order, so a
 * team's or column's place in its array is its index in the core.
 */
#include "web/module/core_tables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "roster/fighter_stats.h"
#include "roster/rom_backups.h"
#include "roster/rom_check.h"
#include "roster/rom_layout.h"
#include "roster/stat_adjustment.h"
#include "roster/team_colours.h"
#include "table/pasted_block.h"
#include "web/module/message_json.h"
#include "web/module/web_result.h"

namespace web {
namespace {

using emscripten::val;

val Text(const text::TPattern& pattern) {
    return ValOfJson(MessageJson(text::TMessage(pattern)));
}

// The mask keeps six hexadecimal digits at most, so "#", the digits and the closing zero just fill
// the eight characters. Short values are padded: 0x80 gives "#000080".
std::string CssColour(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

}  // namespace

val CoreTables() {
    val teams = val::array();
    for (int team = 0; team < roster::TeamCount; ++team) {
        const auto index = static_cast<std::size_t>(team);
        val shown = val::object();
        shown.set("name", Text(roster::TeamNames[index]));
        shown.set("portraits", std::string(roster::TeamImageDirs[index]));
        shown.set("colour", CssColour(roster::TeamColours[index]));
        teams.call<void>("push", shown);
    }
    val columns = val::array();
    for (const roster::TStatColumn& column : roster::StatColumns) {
        val shown = val::object();
        shown.set("field", std::string(column.field));
        // The window's form names its captions in its own context.
        shown.set("caption", Text(text::TPattern{"TMainForm", column.label.data()}));
        shown.set("name", Text(column.name));
        shown.set("minimum", column.minimum);
        shown.set("maximum", column.maximum);
        columns.call<void>("push", shown);
    }
    val adjust = val::object();
    // The words become the property names under "adjust". AdjustmentOf in web_document.cpp reads
    // the same words back as an operation, so change them together.
    for (const auto& [name, operation] : {std::pair{"set", roster::TAdjustOperation::Set},
                                           std::pair{"add", roster::TAdjustOperation::Add},
                                           std::pair{"scale", roster::TAdjustOperation::Scale}}) {
        const roster::TAmountRange range = roster::AmountRange(operation);
        val shown = val::object();
        shown.set("minimum", range.minimum);
        shown.set("maximum", range.maximum);
        shown.set("start", range.start);
        adjust.set(name, shown);
    }
    val tables = val::object();
    tables.set("teams", teams);
    tables.set("membersPerTeam", roster::MembersPerTeam);
    tables.set("columns", columns);
    tables.set("totalledStats", table::TotalledStats);
    // A double is what a JavaScript number is, and holds whole sizes exactly up to 2^53.
    tables.set("maxRomSize", static_cast<double>(roster::MaxRomSize));
    tables.set("keptBackups", roster::TRomBackups::Kept);
    tables.set("adjust", adjust);
    return tables;
}

}  // namespace web
