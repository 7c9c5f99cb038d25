#include "roster/rom_backups.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "file_io/file_error.h"
#include "file_io/file_path.h"
#include "file_io/whole_file.h"

namespace roster {
namespace {

// "20261215-031500" in local time, as a user reads the names.
std::string TimeText(std::time_t when) {
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &when);
#else
    localtime_r(&when, &local);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Whether name is a backup of the ROM named stem and extension: the stem,
// "-", 8 digits, "-", 6 digits, maybe "-N" for a second in the same second.
bool IsBackupOf(const std::string& name, const std::string& stem, const std::string& extension) {
    if (!name.starts_with(stem + "-") || !name.ends_with(extension) ||
        name.size() < stem.size() + 16 + extension.size()) {
        return false;
    }
    const std::string stamp = name.substr(stem.size() + 1, name.size() - stem.size() - 1 - extension.size());
    const auto digits = [&](std::size_t from, std::size_t count) {
        return std::all_of(stamp.begin() + static_cast<std::ptrdiff_t>(from),
                           stamp.begin() + static_cast<std::ptrdiff_t>(from + count),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    if (stamp.size() < 15 || !digits(0, 8) || stamp[8] != '-' || !digits(9, 6)) {
        return false;
    }
    return stamp.size() == 15 || (stamp[15] == '-' && stamp.size() > 16 && digits(16, stamp.size() - 16));
}

}  // namespace

TRomBackups::TRomBackups(std::string folder, TClock clock) : folder_(std::move(folder)), clock_(std::move(clock)) {}

std::string TRomBackups::Keep(const std::string& romPath) const {
    const std::filesystem::path rom = file_io::FilePath(romPath);
    const std::string stem = file_io::PathText(rom.stem());
    const std::string extension = file_io::PathText(rom.extension());
    const text::TMessage shownFolder = folder_.empty()
                                           ? text::TMessage(ZEMBRIT_TEXT("Backups", "(no folder: the environment names no home)"))
                                           : text::TMessage::Verbatim(folder_);
    std::string backup;
    try {
        if (folder_.empty()) {
            throw text::EMessageError(ZEMBRIT_TEXT("Backups", "no folder for backups"));
        }
        std::error_code error;
        std::filesystem::create_directories(file_io::FilePath(folder_), error);
        if (error) {
            throw std::runtime_error(error.message());
        }
        const file_io::TBytes bytes = file_io::ReadWholeFile(romPath, MaxRomSize, ZEMBRIT_TEXT("Files", "a ROM"));
        const std::string stamp = stem + "-" + TimeText(clock_());
        for (int second = 1;; ++second) {
            backup = file_io::PathIn(folder_, stamp + (second == 1 ? "" : "-" + std::to_string(second)) + extension);
            try {
                static_cast<void>(file_io::WriteNewFile(backup, bytes, false, {romPath}));
                break;
            } catch (const file_io::EOutputExists&) {
                if (second == 100) {
                    throw;
                }
            }
        }
    } catch (const std::exception& error) {
        const auto* message = dynamic_cast<const text::EMessageError*>(&error);
        throw EBackupError({ZEMBRIT_TEXT("Backups", "%1 was not saved: its backup could not be written to %2 (%3)"),
                            {text::TMessage::Verbatim(file_io::PathText(rom.filename())), shownFolder,
                             message ? message->Message() : text::TMessage::Verbatim(error.what())}});
    }
    // Names sort by time: the oldest come first.
    std::vector<std::string> backups;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file_io::FilePath(folder_), error)) {
        const std::string name = file_io::PathText(entry.path().filename());
        if (IsBackupOf(name, stem, extension)) {
            backups.push_back(name);
        }
    }
    std::ranges::sort(backups);
    for (std::size_t i = 0; i + Kept < backups.size(); ++i) {
        std::filesystem::remove(file_io::FilePath(file_io::PathIn(folder_, backups[i])), error);
    }
    return backup;
}

}  // namespace roster
