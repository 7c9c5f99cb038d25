/*
 * Turns the one-line options text into TRandomOptions and back. ParseRandomOptions cuts the line
 * at ';' and each pair at its first '=', then hands the value to the parser for that key. Those
 * parsers write into one options object that starts from the defaults, so a key left out keeps its
 * default. Malformed text ends in Refuse, which throws, so ParseRandomOptions hands back no
 * half-read options. RandomOptionsText compares with a default object and writes what differs.
 */
#include "roster/random_options_text.h"

#include <charconv>
#include <vector>

#include "roster/rom_layout.h"

namespace roster {
namespace {

using text::TMessage;

[[noreturn]] void Refuse(std::string_view what) {
    throw ERandomizeError(TMessage(ZEMBRIT_TEXT("Randomize", "the options do not read: %1"),
                                   {TMessage::Verbatim(std::string(what))}));
}

// The parts are views into text and live no longer than its characters. Empty parts are kept:
// "HP,,Punch" gives three and empty text gives one, so a stray separator reaches the parser
// instead of vanishing.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

int Number(std::string_view text, std::string_view what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so end must be the end of text: "12x"
    // would otherwise pass as 12. Four characters at most lets through -999 to 9999.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || text.size() > 4) {
        Refuse(what);
    }
    return value;
}

}  // namespace

TRandomMode ParseRandomMode(std::string_view text) {
    const std::optional<TRandomMode> mode = RandomModeNamed(text);
    if (!mode) Refuse("mode=" + std::string(text));
    return *mode;
}

void ParseRandomScope(std::string_view text, TRandomOptions& options) {
    if (text == "all") {
        options.scope = TRandomScope::All;
    } else if (text.substr(0, 5) == "team:") {
        options.scope = TRandomScope::Team;
        options.team = Number(text.substr(5), "scope=" + std::string(text)) - 1;
        // Puts a valid member in place of one left by an earlier scope, so the range check below
        // judges the team alone.
        options.member = 0;
    } else if (text.substr(0, 8) == "fighter:" && text.find('.') != std::string_view::npos) {
        const std::string_view place = text.substr(8);
        const std::size_t dot = place.find('.');
        options.scope = TRandomScope::Fighter;
        options.team = Number(place.substr(0, dot), "scope=" + std::string(text)) - 1;
        options.member = Number(place.substr(dot + 1), "scope=" + std::string(text)) - 1;
    } else {
        Refuse("scope=" + std::string(text));
    }
    // The text counts from 1 and the fields from 0: "team:0" has become -1 and is refused here,
    // while "team:2" is stored as 1.
    if (options.team < 0 || options.team >= TeamCount || options.member < 0 || options.member >= MembersPerTeam) {
        Refuse("scope=" + std::string(text));
    }
}

void ParseRandomStats(std::string_view text, TRandomOptions& options) {
    // The list replaces the earlier choice instead of adding to it, so "HP" alone switches every
    // other column off.
    options.stats = {};
    for (const std::string_view name : Split(text, ',')) {
        const std::optional<int> stat = StatNamed(name);
        if (!stat) Refuse("stats=" + std::string(text));
        options.stats[static_cast<std::size_t>(*stat)] = true;
    }
}

void ParseRandomBounds(std::string_view text, TRandomOptions& options) {
    for (const std::string_view bound : Split(text, ',')) {
        const std::size_t colon = bound.find(':');
        // The search starts at the colon, so a dash inside a column's name is not taken for the
        // one between the numbers. In "HP:80-200" the colon is at 2 and the dash at 5, which gives
        // "80" and "200".
        const std::size_t dash = bound.find('-', colon == std::string_view::npos ? 0 : colon);
        if (colon == std::string_view::npos || dash == std::string_view::npos) Refuse("bounds=" + std::string(bound));
        const std::optional<int> stat = StatNamed(bound.substr(0, colon));
        if (!stat) Refuse("bounds=" + std::string(bound));
        options.bounds[static_cast<std::size_t>(*stat)] = {
            Number(bound.substr(colon + 1, dash - colon - 1), "bounds=" + std::string(bound)),
            Number(bound.substr(dash + 1), "bounds=" + std::string(bound))};
    }
}

int ParseTolerance(std::string_view text) {
    return Number(text, "tolerance=" + std::string(text));
}

TRandomOptions ParseRandomOptions(std::string_view text) {
    TRandomOptions options;
    // Split would return one empty pair here, which has no '=' and would be refused. A trailing
    // ';' leaves such a pair and is refused.
    if (text.empty()) return options;
    for (const std::string_view pair : Split(text, ';')) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) Refuse(pair);
        const std::string_view key = pair.substr(0, equals);
        const std::string_view value = pair.substr(equals + 1);
        // Keys may come in any order. A repeated key is applied again, so the later value stands,
        // but bounds for different columns add up.
        if (key == "mode") {
            options.mode = ParseRandomMode(value);
        } else if (key == "scope") {
            ParseRandomScope(value, options);
        } else if (key == "stats") {
            ParseRandomStats(value, options);
        } else if (key == "bounds") {
            ParseRandomBounds(value, options);
        } else if (key == "tolerance") {
            options.tolerance = ParseTolerance(value);
        } else {
            Refuse(pair);
        }
    }
    return options;
}

std::string RandomOptionsText(const TRandomOptions& options) {
    const TRandomOptions defaults;
    std::vector<std::string> pairs;
    if (options.mode != defaults.mode) pairs.push_back("mode=" + std::string(RandomModeName(options.mode)));
    if (options.scope == TRandomScope::Team) pairs.push_back("scope=team:" + std::to_string(options.team + 1));
    if (options.scope == TRandomScope::Fighter) {
        pairs.push_back("scope=fighter:" + std::to_string(options.team + 1) + "." + std::to_string(options.member + 1));
    }
    if (options.stats != defaults.stats) {
        std::string stats;
        for (int stat = 0; stat < StatsPerFighter; ++stat) {
            if (options.stats[static_cast<std::size_t>(stat)]) {
                // Columns are walked in table order, so the names come out in that order however
                // they were typed.
                stats += (stats.empty() ? "" : ",") + std::string(StatColumns[static_cast<std::size_t>(stat)].field);
            }
        }
        pairs.push_back("stats=" + stats);
    }
    std::string bounds;
    for (int stat = 0; stat < StatsPerFighter; ++stat) {
        const TStatBounds& b = options.bounds[static_cast<std::size_t>(stat)];
        const TStatBounds& d = defaults.bounds[static_cast<std::size_t>(stat)];
        // One changed end is enough to write both, because ParseRandomBounds needs a minimum and a
        // maximum.
        if (b.minimum != d.minimum || b.maximum != d.maximum) {
            bounds += (bounds.empty() ? "" : ",") + std::string(StatColumns[static_cast<std::size_t>(stat)].field) + ":" +
                      std::to_string(b.minimum) + "-" + std::to_string(b.maximum);
        }
    }
    if (!bounds.empty()) pairs.push_back("bounds=" + bounds);
    if (options.tolerance != defaults.tolerance) pairs.push_back("tolerance=" + std::to_string(options.tolerance));
    std::string text;
    for (const std::string& pair : pairs) text += (text.empty() ? "" : ";") + pair;
    return text;
}

}  // namespace roster
