#include "cli/visible_text.h"

#include "table/table_fields.h"

namespace cli {

std::string VisibleName(std::string_view name) {
    return table::Visible(name, std::string_view::npos);
}

// Text already made visible passes unchanged: what it shows is ASCII.
std::string VisibleMessage(std::string_view message) {
    std::string shown;
    for (std::size_t start = 0;;) {
        const std::size_t end = message.find('\n', start);
        shown += VisibleName(message.substr(start, end - start));
        if (end == std::string_view::npos) {
            return shown;
        }
        shown += '\n';
        start = end + 1;
    }
}

}  // namespace cli
