// The randomizer's golden outputs, the same table the Windows build checks
// under Wine and the WebAssembly core's node test checks: one seed, options
// and records give one roster, byte for byte, from GCC, MinGW and clang
// with libc++.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "roster/rom_layout.h"
#include "roster/random_options_text.h"
#include "roster/stat_randomizer.h"

namespace {

roster::TStatsTable StatsOfHex(const std::string& hex) {
    roster::TStatsTable stats{};
    EXPECT_EQ(hex.size(), stats.size() * 2);
    for (std::size_t i = 0; i < stats.size() && 2 * i + 1 < hex.size(); ++i) {
        stats[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    }
    return stats;
}

TEST(RandomizerGolden, EverySeedGivesItsRosterByteForByte) {
    std::ifstream file(ZEMBRIT_RANDOMIZER_GOLDEN, std::ios::binary);
    ASSERT_TRUE(file) << ZEMBRIT_RANDOMIZER_GOLDEN;
    const nlohmann::json golden = nlohmann::json::parse(file);
    ASSERT_GE(golden["cases"].size(), 1u);
    for (const nlohmann::json& each : golden["cases"]) {
        const std::string name = each["name"];
        const roster::TStatsTable records = StatsOfHex(golden["records"][each["records"].get<std::string>()]);
        const roster::TRandomized result =
            roster::RandomizeStats(records, each["seed"].get<std::string>(), roster::ParseRandomOptions(each["options"].get<std::string>()));
        EXPECT_EQ(result.stats, StatsOfHex(each["expected"])) << name;
        if (each.contains("teamGap")) {
            ASSERT_TRUE(result.teamGap) << name;
            EXPECT_EQ(*result.teamGap, each["teamGap"].get<int>()) << name;
        }
    }
}

}  // namespace
