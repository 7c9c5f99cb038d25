/*
 * Saves a copy of a ROM under a name made of its own name, a folder tag and the time, then deletes
 * that ROM's surplus copies. No index is stored: NamePrefix and TimeText build the name and AgeOf
 * parses it back, so a change to the format must be made in all of them. The new copy is written
 * before anything is deleted, so a failed write costs no older copy.
 */
#include "roster/rom_backups.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <tuple>
#include <vector>

#include "file_io/file_error.h"
#include "file_io/file_path.h"
#include "file_io/whole_file.h"

namespace roster {
namespace {

// "20261215T031500Z".
std::string TimeText(std::time_t when) {
    std::tm utc{};
#ifdef _WIN32
    // The two functions take their arguments in opposite order.
    gmtime_s(&utc, &when);
#else
    gmtime_r(&when, &utc);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// FNV-1a: stable across systems and builds, unlike std::hash.
std::uint32_t Fnv1a(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast keeps the tag equal everywhere: where char is signed, a byte from 0x80 up would
        // be sign-extended and alter the upper bits of the hash.
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    return hash;
}

// Nine digits at most, since 999999999 still fits an int; std::stoi in AgeOf therefore cannot
// throw on an overlong number.
bool AllDigits(std::string_view text) {
    return !text.empty() && text.size() <= 9 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// When a copy named name was made, as (date, time, number in that second),
// or nothing when name is no copy of the ROM whose copies begin with prefix.
using TAge = std::tuple<int, int, int>;
std::optional<TAge> AgeOf(std::string_view name, const std::string& prefix, const std::string& extension) {
    if (!name.starts_with(prefix) || !name.ends_with(extension)) {
        return std::nullopt;
    }
    name.remove_prefix(prefix.size());
    name.remove_suffix(extension.size());
    // "YYYYMMDDTHHMMSSZ", then maybe "-N".
    if (name.size() < 16 || name[8] != 'T' || name[15] != 'Z' || !AllDigits(name.substr(0, 8)) ||
        !AllDigits(name.substr(9, 6))) {
        return std::nullopt;
    }
    // A copy without a suffix is the first of its second and counts as 1, so it sorts before "-2".
    int number = 1;
    if (name.size() > 16) {
        if (name[16] != '-' || !AllDigits(name.substr(17))) {
            return std::nullopt;
        }
        number = std::stoi(std::string(name.substr(17)));
    }
    // Tuples compare by date, then time, then number: "20261215T031500Z-2" gives (20261215, 31500,
    // 2). As text, "-10" would sort before "-2".
    return TAge{std::stoi(std::string(name.substr(0, 8))), std::stoi(std::string(name.substr(9, 6))), number};
}

}  // namespace

TRomBackups::TRomBackups(std::string folder, TClock clock) : folder_(std::move(folder)), clock_(std::move(clock)) {}

std::string TRomBackups::NamePrefix(const std::string& romPath) {
    const std::filesystem::path rom = file_io::FilePath(romPath);
    std::error_code error;
    // Made absolute so that a relative and a full path to one ROM give the same tag. If that
    // fails, the path is used as given. The normalizing below works on the text alone, so a path
    // through a symbolic link gets a tag of its own.
    std::filesystem::path absolute = std::filesystem::absolute(rom, error);
    if (error) {
        absolute = rom;
    }
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", Fnv1a(file_io::PathText(absolute.lexically_normal().parent_path())));
    return file_io::PathText(rom.stem()) + "-" + tag + "-";
}

std::string TRomBackups::Keep(const std::string& romPath) const {
    const std::filesystem::path rom = file_io::FilePath(romPath);
    const std::string prefix = NamePrefix(romPath);
    const std::string extension = file_io::PathText(rom.extension());
    const text::TMessage shownFolder = folder_.empty()
                                           ? text::TMessage(ZEMBRIT_TEXT("Backups", "(no folder: the environment names no home)"))
                                           : text::TMessage::Verbatim(folder_);
    std::string backup;
    std::string backupName;
    try {
        if (folder_.empty()) {
            // Thrown inside the try so that it is reported in the same EBackupError sentence as
            // every other failure.
            throw text::EMessageError(ZEMBRIT_TEXT("Backups", "no folder for backups"));
        }
        std::error_code error;
        std::filesystem::create_directories(file_io::FilePath(folder_), error);
        if (error) {
            throw std::runtime_error(error.message());
        }
        const file_io::TBytes bytes = file_io::ReadWholeFile(romPath, MaxRomSize, ZEMBRIT_TEXT("Files", "a ROM"));
        const std::string stamp = prefix + TimeText(clock_());
        // The write itself finds out whether a name is taken, and each clash moves on to the next
        // number. The hundredth clash is rethrown to the outer catch and becomes an EBackupError.
        for (int number = 1;; ++number) {
            backupName = stamp + (number == 1 ? "" : "-" + std::to_string(number)) + extension;
            backup = file_io::PathIn(folder_, backupName);
            try {
                static_cast<void>(file_io::WriteNewFile(backup, bytes, false, {romPath}));
                break;
            } catch (const file_io::EOutputExists&) {
                if (number == 100) {
                    throw;
                }
            }
        }
    } catch (const std::exception& error) {
        // A message error keeps its translatable message; other exceptions offer only what().
        const auto* message = dynamic_cast<const text::EMessageError*>(&error);
        throw EBackupError({ZEMBRIT_TEXT("Backups", "%1 was not saved: its backup could not be written to %2 (%3)"),
                            {text::TMessage::Verbatim(file_io::PathText(rom.filename())), shownFolder,
                             message ? message->Message() : text::TMessage::Verbatim(error.what())}});
    }
    // The copy just made stays whatever the clock said before: kept_ - 1
    // others, the newest, stay beside it.
    std::vector<std::pair<TAge, std::filesystem::path>> others;
    std::error_code error;
    // If the folder cannot be opened, error is set, the loop has no entries and nothing is pruned.
    for (const auto& entry : std::filesystem::directory_iterator(file_io::FilePath(folder_), error)) {
        const std::string name = file_io::PathText(entry.path().filename());
        std::error_code typeError;
        // is_regular_file follows links, so links need their own test.
        if (name == backupName || !entry.is_regular_file(typeError) || entry.is_symlink(typeError)) {
            continue;
        }
        if (const std::optional<TAge> age = AgeOf(name, prefix, extension)) {
            others.emplace_back(*age, entry.path());
        }
    }
    std::ranges::sort(others);
    // Sorted oldest first. With 20 kept and 22 others, i runs over 0, 1 and 2, leaving 19 beside
    // the new copy. Adding on both sides avoids an unsigned subtraction that would wrap when there
    // are fewer copies than kept_.
    for (std::size_t i = 0; i + static_cast<std::size_t>(kept_) < others.size() + 1; ++i) {
        // A copy that cannot be deleted is passed over, and the next Keep tries it again.
        std::filesystem::remove(others[i].second, error);
    }
    return backup;
}

}  // namespace roster
