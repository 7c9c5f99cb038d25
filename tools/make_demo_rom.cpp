// Writes a synthetic iNES image, from the tests' one fixture: a header like
// the game's, patterned banks and invented stats. Nothing in it comes from
// any real cartridge.
//
//   make_demo_rom FILE            the demo ROM, for trying the editor; an
//                                 existing file is left as it is
//   make_demo_rom [--table HEX | --varied SEED] [--seed N] FILE|-
//                                 a ROM of those stats, its other bytes from
//                                 seed N, written even over FILE (- for
//                                 standard output)
//   make_demo_rom --print-table (--table HEX | --varied SEED)
//                                 the stats as 256 hexadecimal digits
//   make_demo_rom --print-layout  the records' offsets and the columns'
//                                 maxima, as JSON
// The page's tests build their ROMs with it, so that the fixture and the
// layout exist once.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "roster/fighter_stats.h"
#include "roster/rom_layout.h"
#include "tests/support/synthetic_rom.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TBytes;

TBytes TableOfHex(const std::string& hex) {
    if (hex.size() != 2 * static_cast<std::size_t>(roster::CellCount)) {
        throw std::invalid_argument("--table takes " + std::to_string(2 * roster::CellCount) + " hexadecimal digits");
    }
    TBytes table;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        table.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    return table;
}

std::string HexOf(const TBytes& bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : bytes) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xF];
    }
    return hex;
}

std::string Layout() {
    std::string json = "{\"offsets\":[";
    for (int record = 0; record < roster::RecordCount; ++record) {
        json += (record > 0 ? "," : "") + std::to_string(roster::StatOffsets[static_cast<std::size_t>(record)]);
    }
    json += "],\"maxima\":[";
    for (std::size_t stat = 0; stat < roster::StatColumns.size(); ++stat) {
        json += (stat > 0 ? "," : "") + std::to_string(roster::StatColumns[stat].maximum);
    }
    return json + "],\"size\":" + std::to_string(testing_support::TypicalRomSize) + "}";
}

void WriteOut(const std::string& file, const TBytes& rom) {
    if (file == "-") {
#ifdef _WIN32
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        if (std::fwrite(rom.data(), 1, rom.size(), stdout) != rom.size() || std::fflush(stdout) != 0) {
            throw std::runtime_error("cannot write to standard output");
        }
        return;
    }
    testing_support::WriteBytes(file, rom);
}

int Run(const std::vector<std::string>& args) {
    std::optional<TBytes> table;
    std::uint8_t seed = 0;
    bool printTable = false;
    std::string file;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto Value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--table") {
            table = TableOfHex(Value());
        } else if (arg == "--varied") {
            table = testing_support::VariedStats(static_cast<unsigned>(std::stoul(Value())));
        } else if (arg == "--seed") {
            seed = static_cast<std::uint8_t>(std::stoul(Value()));
        } else if (arg == "--print-table") {
            printTable = true;
        } else if (arg == "--print-layout") {
            std::cout << Layout() << '\n';
            return 0;
        } else if (file.empty() && (arg == "-" || arg.rfind("--", 0) != 0)) {
            file = arg;
        } else {
            throw std::invalid_argument("unknown argument " + arg);
        }
    }
    if (printTable) {
        if (!table) throw std::invalid_argument("--print-table needs --table or --varied");
        std::cout << HexOf(*table) << '\n';
        return 0;
    }
    if (file.empty()) throw std::invalid_argument("no file named");
    if (!table) {
        // The demo: a file already there is the user's, and stays.
        if (std::filesystem::exists(testing_support::PathOf(file))) {
            std::cout << file << " exists; left as it is\n";
            return 0;
        }
        table = testing_support::DemoStats();
    }
    WriteOut(file, testing_support::RomWithStats(testing_support::TypicalRomSize, *table, seed));
    if (file != "-") std::cout << "wrote " << file << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "make_demo_rom: " << error.what() << "\n"
                  << "usage: make_demo_rom [--table HEX | --varied SEED] [--seed N] FILE|-\n"
                  << "       make_demo_rom --print-table (--table HEX | --varied SEED)\n"
                  << "       make_demo_rom --print-layout\n";
        return 2;
    }
}
