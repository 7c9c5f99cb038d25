// Writes a synthetic iNES image for trying the editor: a valid 16-byte header,
// zero-filled banks, and invented stats for all sixteen fighters. Nothing in
// it comes from any real cartridge. An existing file is left as it is.
#include <array>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "file_io/in_out_error.h"
#include "roster/roster.h"
#include "roster/stats_io.h"

namespace {

constexpr int PrgBanks = 8;   // 16 KiB each
constexpr int ChrBanks = 16;  // 8 KiB each
constexpr std::size_t HeaderSize = 16;
constexpr std::size_t RomSize = HeaderSize + PrgBanks * 16384 + ChrBanks * 8192;
static_assert(RomSize >= roster::MinimumRomSize);

std::vector<char> BlankImage() {
    std::vector<char> image(RomSize, 0);
    const std::array<unsigned char, HeaderSize> header{'N', 'E', 'S', 0x1A, PrgBanks, ChrBanks,
                                                       0x10 /* mapper 1 */};
    std::copy(header.begin(), header.end(), image.begin());
    return image;
}

// Varied but in range for every column, so the demo shows no clamping.
roster::TFighterStats InventedStats(int team, int member) {
    const int n = team * roster::MembersPerTeam + member;
    return {
        static_cast<std::uint8_t>(96 + (n * 37) % 150),
        static_cast<std::uint8_t>(30 + (n * 13) % 60),
        static_cast<std::uint8_t>(25 + (n * 29) % 70),
        static_cast<std::uint8_t>(20 + (n * 17) % 75),
        static_cast<std::uint8_t>(35 + (n * 11) % 55),
        static_cast<std::uint8_t>(1 + (n * 5) % 11),
        static_cast<std::uint8_t>(1 + (n * 7) % 12),
        static_cast<std::uint8_t>(1 + (n * 19) % 28),
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_demo_rom FILE.nes\n";
        return 1;
    }
    const std::filesystem::path path = argv[1];
    if (std::filesystem::exists(path)) {
        std::cout << path.string() << " exists; left as it is\n";
        return 0;
    }
    {
        const std::vector<char> image = BlankImage();
        std::ofstream out(path, std::ios::binary);
        if (!out.write(image.data(), static_cast<std::streamsize>(image.size())) || !out.flush()) {
            std::cerr << "cannot write " << path.string() << '\n';
            return 2;
        }
    }
    roster::TRoster demo;
    demo.RomFileName = path.string();
    for (int team = 0; team < roster::TeamCount; ++team) {
        for (int member = 0; member < roster::MembersPerTeam; ++member) {
            const roster::TFighterStats stats = InventedStats(team, member);
            std::memcpy(roster::RecordBytes(demo.StatsTable, team, member).data(), &stats,
                        sizeof stats);
        }
    }
    try {
        for (int team = 0; team < roster::TeamCount; ++team) {
            roster::SaveTeam(demo, team);
        }
    } catch (const file_io::EInOutError& error) {
        std::cerr << path.string() << ": " << error.what() << '\n';
        return 2;
    }
    std::cout << "wrote " << path.string() << '\n';
    return 0;
}
