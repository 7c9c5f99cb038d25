#include "roster/rom_check.h"

#include <algorithm>

namespace roster {

int StatsOutsideRanges(const TStatsTable& stats) {
    int outside = 0;
    for (std::size_t cell = 0; cell < stats.size(); ++cell) {
        outside += !StatColumns[cell % StatsPerFighter].Holds(stats[cell]);
    }
    return outside;
}

int LivingFighters(const TStatsTable& stats) {
    int living = 0;
    for (int record = 0; record < RecordCount; ++record) {
        const TFighterStats fighter = FighterStats(stats, record / MembersPerTeam, record % MembersPerTeam);
        living += fighter.HP > 0 && fighter.BirthMonth >= 1 && fighter.BirthMonth <= 12 && fighter.BirthDay >= 1 &&
                  fighter.BirthDay <= 31;
    }
    return living;
}

TRomCheck CheckRom(const TInesHeader& header, const TStatsTable& stats) {
    TRomCheck check;
    check.statsOutside = StatsOutsideRanges(stats);
    check.livingFighters = LivingFighters(stats);
    if (!header.hasMagic) {
        check.doubts.push_back("it has no iNES header");
    } else if (header.hasTrainer) {
        check.doubts.push_back("it has a trainer, which moves its program data off the records' places");
    } else if (header.prgBytes && InesHeaderSize + *header.prgBytes < MinimumRomSize) {
        check.doubts.push_back("its program data ends before the records' places");
    }
    if (check.statsOutside > MostStatsOutside) {
        check.doubts.push_back(std::to_string(check.statsOutside) + " of " + std::to_string(CellCount) +
                               " stats lie outside their columns' ranges");
    } else if (std::ranges::all_of(stats, [&](std::uint8_t value) { return value == stats.front(); })) {
        check.doubts.push_back("all " + std::to_string(CellCount) + " stats are " + std::to_string(stats.front()));
    } else if (check.livingFighters < FewestLivingFighters) {
        check.doubts.push_back("only " + std::to_string(check.livingFighters) + " of " + std::to_string(RecordCount) +
                               " fighters have HP and a calendar birth date");
    }
    return check;
}

std::string TRomCheck::Doubts() const {
    std::string text;
    for (const std::string& doubt : doubts) {
        text += (text.empty() ? "" : "; ") + doubt;
    }
    return text;
}

}  // namespace roster
