// The --format option of the commands that report to people or to scripts:
// "text" (the default) or "json", in any case.
#pragma once

#include <string>

namespace CLI {
class App;
}

namespace cli {

void AddReportFormat(CLI::App& command, std::string& format);
// Whether the format the option took is JSON.
bool IsJson(const std::string& format);

}  // namespace cli
