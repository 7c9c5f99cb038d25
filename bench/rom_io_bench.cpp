// LoadStats and SaveTeam on a real file, beside the floor for the same work:
// opening the file and 16 raw preads of 8 bytes. SaveTeam includes the
// fsync that makes a save durable, so it is measured against its own floor.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "roster/stats_io.h"

namespace {

// The path is a function-local static, so the first call creates the file and later calls return
// the same path without touching the disk. All the benchmarks in this run therefore share one
// file, and what one of them writes the next one reads.
const std::string& BenchRom() {
    static const std::string path = [] {
        std::string name = "/tmp/zembrit-bench-XXXXXX.nes";
        // The 4 is the length of the ".nes" suffix. mkstemps replaces the X's in name itself, so
        // name holds the real path afterwards.
        const int fd = ::mkstemps(name.data(), 4);
        std::vector<char> image(0x40010, 0x5A);
        if (fd < 0 || ::write(fd, image.data(), image.size()) != static_cast<ssize_t>(image.size())) {
            std::abort();
        }
        ::close(fd);
        return name;
    }();
    return path;
}

void BM_LoadStats(benchmark::State& state) {
    roster::TRoster roster;
    for (auto _ : state) {
        roster::LoadStats(roster, BenchRom());
        benchmark::DoNotOptimize(roster.StatsTable);
    }
}
BENCHMARK(BM_LoadStats);

void BM_FloorOpenAnd16Preads(benchmark::State& state) {
    std::array<unsigned char, 128> table{};
    for (auto _ : state) {
        const int fd = ::open(BenchRom().c_str(), O_RDONLY | O_CLOEXEC);
        // Sixteen records of 8 bytes fill the 128-byte table exactly: record 15 goes to bytes 120
        // to 127.
        for (int record = 0; record < roster::RecordCount; ++record) {
            if (::pread(fd, table.data() + record * 8, 8, roster::StatOffsets[record]) != 8) {
                state.SkipWithError("short read");
            }
        }
        ::close(fd);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_FloorOpenAnd16Preads);

void BM_Floor16PreadsOnOpenFile(benchmark::State& state) {
    std::array<unsigned char, 128> table{};
    // The file is opened outside the timed loop, so the gap between this figure and the previous
    // floor is the cost of open and close.
    const int fd = ::open(BenchRom().c_str(), O_RDONLY | O_CLOEXEC);
    for (auto _ : state) {
        for (int record = 0; record < roster::RecordCount; ++record) {
            if (::pread(fd, table.data() + record * 8, 8, roster::StatOffsets[record]) != 8) {
                state.SkipWithError("short read");
            }
        }
        benchmark::DoNotOptimize(table);
    }
    ::close(fd);
}
BENCHMARK(BM_Floor16PreadsOnOpenFile);

void BM_SaveTeam(benchmark::State& state) {
    roster::TRoster roster;
    // SaveTeam is passed no path, so the roster has to be loaded before the first save. Loading it
    // here keeps the read out of the timing.
    roster::LoadStats(roster, BenchRom());
    for (auto _ : state) {
        roster::SaveTeam(roster, 1);
    }
}
BENCHMARK(BM_SaveTeam)->Unit(benchmark::kMicrosecond);

// Writes zeros over the records of team 1 in the shared file, the same team that BM_SaveTeam
// saves, so the two timings cover the same places.
void BM_FloorOpen4PwritesFsync(benchmark::State& state) {
    const std::array<unsigned char, 8> record{};
    for (auto _ : state) {
        const int fd = ::open(BenchRom().c_str(), O_WRONLY | O_CLOEXEC);
        for (int member = 0; member < roster::MembersPerTeam; ++member) {
            if (::pwrite(fd, record.data(), 8, roster::RecordOffset(1, member)) != 8) {
                state.SkipWithError("short write");
            }
        }
        ::fsync(fd);
        ::close(fd);
    }
}
BENCHMARK(BM_FloorOpen4PwritesFsync)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // If a filter selected no benchmark, this call creates the file first and then removes it, so
    // nothing stays in /tmp either way.
    std::remove(BenchRom().c_str());
    return 0;
}
