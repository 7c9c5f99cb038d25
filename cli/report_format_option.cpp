/*
 * Offers a report's two forms as one option and tells which was taken.
 */
#include "cli/report_format_option.h"

#include <CLI/CLI.hpp>

#include "text/ascii_case.h"

namespace cli {

void AddReportFormat(CLI::App& command, std::string& format) {
    // Set before parsing, so it stands when the option is absent.
    format = "text";
    command.add_option("--format", format, "text (the default, for people) or json")
        ->check(CLI::IsMember({"text", "json"}, CLI::ignore_case));
}

bool IsJson(const std::string& format) {
    return text::SameIgnoringCase(format, "json");
}

}  // namespace cli
