// Pasted text (the clipboard is anyone's) on any bytes, over one fighter and
// over a team: it either gives exactly the records asked for, each value in
// its column's range or the one the record holds already, or throws
// EPasteError.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "roster/roster.h"
#include "table/pasted_records.h"

namespace {

// Some of them beyond their column, as a ROM hack's may be.
std::vector<table::TRecordValues> Current(std::size_t records) {
    std::vector<table::TRecordValues> current(records);
    for (std::size_t n = 0; n < records; ++n) {
        for (std::size_t stat = 0; stat < roster::StatsPerFighter; ++stat) {
            current[n][stat] = static_cast<std::uint8_t>((n * 8 + stat) * 37 + 11);
        }
    }
    return current;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::size_t records : {std::size_t{1}, std::size_t{roster::MembersPerTeam}}) {
        const std::vector<table::TRecordValues> current = Current(records);
        try {
            const std::vector<table::TRecordValues> pasted = table::ParsePastedRecords(text, current);
            if (pasted.size() != records) {
                std::abort();
            }
            for (std::size_t n = 0; n < records; ++n) {
                for (std::size_t stat = 0; stat < roster::StatsPerFighter; ++stat) {
                    if (!roster::StatColumns[stat].Holds(pasted[n][stat]) && pasted[n][stat] != current[n][stat]) {
                        std::abort();
                    }
                }
            }
        } catch (const table::EPasteError&) {
        }
    }
    return 0;
}
