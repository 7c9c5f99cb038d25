/*
 * Puts nothing before the first word, " and " before a later last one and ", " before the rest, so
 * an empty vector gives an empty string.
 */
#include "cli/english_list.h"

namespace cli {

std::string EnglishList(const std::vector<std::string>& words) {
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
    }
    return list;
}

}  // namespace cli
