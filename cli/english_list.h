// Words joined as an English sentence lists them: "a", "a and b", "a, b and c".
#pragma once

#include <string>
#include <vector>

namespace cli {

std::string EnglishList(const std::vector<std::string>& words);

}  // namespace cli
