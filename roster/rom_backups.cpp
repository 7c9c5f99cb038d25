/*
 * Names, writes, lists and prunes the backup copies of ROMs. Keep reads the ROM, gets a name from
 * NewCopyName, writes the copy and prunes after that, so a failed copy costs no older one. What is
 * known about a copy stands in its file name: NamePrefix ties it to a ROM, and AgeOf reads back
 * what TimeText and CopyName wrote, so these must change together. The choice of names to delete
 * works on plain lists, apart from the folder, which is listed afresh each time it is needed.
 */
#include "roster/rom_backups.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>
#include <tuple>
#include <vector>

#include "file_io/data_folder.h"
#include "file_io/file.h"
#include "file_io/file_error.h"
#include "file_io/in_out_error.h"
#include "file_io/file_path.h"
#include "file_io/whole_file.h"

namespace roster {
namespace {

// "20261215T031500Z".
std::string TimeText(std::time_t when) {
    std::tm utc{};
#ifdef _WIN32
    // The Windows function takes the result first and the time second, the POSIX one the other way
    // round. Both fill the caller's tm instead of the shared one that gmtime returns.
    gmtime_s(&utc, &when);
#else
    gmtime_r(&when, &utc);
#endif
    char text[32];
    // AgeOf expects 'T' at index 8 and 'Z' at index 15 of this text, so the format and that check
    // have to agree.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// FNV-1a: stable across systems and builds, unlike std::hash.
std::uint32_t Fnv1a(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast keeps characters above 0x7F from being sign-extended where char is signed; the
        // same folder would get another tag there and its older copies would no longer be found.
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    return hash;
}

bool AllDigits(std::string_view text) {
    // Nine digits at most keep the value within an int (999999999 is below 2147483647), so
    // std::stoi cannot overflow on text that passed.
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr const char* KeptFileName = "copies-kept.txt";

// The backups folder, made where it is missing; why not, where it cannot be.
void MakeFolder(const std::string& folder) {
    if (folder.empty()) {
        throw text::EMessageError(ZEMBRIT_TEXT("Backups", "no folder for backups"));
    }
    std::error_code error;
    std::filesystem::create_directories(file_io::FilePath(folder), error);
    if (error) {
        // Keep and SetKeptCopies catch this and put its text into their EBackupError.
        throw std::runtime_error(error.message());
    }
}

// The folder as a message names it.
text::TMessage ShownFolder(const std::string& folder) {
    return folder.empty() ? text::TMessage(ZEMBRIT_TEXT("Backups", "(no folder: the environment names no home)"))
                          : text::TMessage::Verbatim(folder);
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
    // A name without "-N" is the first copy of its second, as CopyName writes it. With the number
    // as an int, copy 10 sorts after copy 9, which sorting the names as text would not give.
    int number = 1;
    if (name.size() > 16) {
        if (name[16] != '-' || !AllDigits(name.substr(17))) {
            return std::nullopt;
        }
        number = std::stoi(std::string(name.substr(17)));
    }
    // "20270105T140300Z-2" becomes (20270105, 140300, 2). Tuples compare from the left, so a
    // smaller age is an older copy.
    return TAge{std::stoi(std::string(name.substr(0, 8))), std::stoi(std::string(name.substr(9, 6))), number};
}

// The names of the regular files in folder (links and folders are never
// copies).
std::vector<std::string> RegularFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that is missing or cannot be opened gives an empty list
    // instead of an exception, so there is simply nothing to show or prune.
    for (const auto& entry : std::filesystem::directory_iterator(file_io::FilePath(folder), error)) {
        std::error_code typeError;
        // is_regular_file follows links, hence the second test. An entry whose type cannot be read
        // counts as no file and so is never a candidate for deletion.
        if (entry.is_regular_file(typeError) && !entry.is_symlink(typeError)) {
            names.push_back(file_io::PathText(entry.path().filename()));
        }
    }
    return names;
}

std::string ExtensionOf(const std::string& romPath) {
    return file_io::PathText(file_io::FilePath(romPath).extension());
}

// The names among names that are copies of one ROM, each with its age.
using TNamedCopy = std::pair<TAge, std::string>;
std::vector<TNamedCopy> CopiesAmong(const std::vector<std::string>& names, const std::string& prefix,
                                    const std::string& extension) {
    std::vector<TNamedCopy> copies;
    for (const std::string& name : names) {
        if (const std::optional<TAge> age = AgeOf(name, prefix, extension)) {
            copies.emplace_back(*age, name);
        }
    }
    return copies;
}

// The name of a copy made at time, the number-th of its second.
std::string CopyName(const std::string& prefix, const std::string& time, int number, const std::string& extension) {
    return prefix + time + (number == 1 ? "" : "-" + std::to_string(number)) + extension;
}

}  // namespace

TRomBackups::TRomBackups(std::string folder, TClock clock) : folder_(std::move(folder)), clock_(std::move(clock)) {}

std::string TRomBackups::StandardFolder() {
    const std::string data = file_io::ProgramDataFolder();
    // Empty stays empty, the value by which the other methods recognise that there is no folder.
    return data.empty() ? data : file_io::PathIn(data, "backups");
}

bool TRomBackups::CountChosen() const {
    std::error_code error;
    // Only a definite not_found means no choice was made. symlink_status does not follow links, so
    // even a link that leads nowhere counts as a setting; KeptCopies tests the same way and then
    // fails to read it, which stops pruning instead of bringing back the default.
    return !folder_.empty() &&
           std::filesystem::symlink_status(file_io::FilePath(file_io::PathIn(folder_, KeptFileName)), error).type() !=
               std::filesystem::file_type::not_found;
}

std::optional<int> TRomBackups::KeptCopies() const {
    if (folder_.empty()) {
        return Kept;
    }
    const std::string countFile = file_io::PathIn(folder_, KeptFileName);
    // Never chosen (no such file, or not even the folder yet): the default.
    std::error_code error;
    if (std::filesystem::symlink_status(file_io::FilePath(countFile), error).type() ==
        std::filesystem::file_type::not_found) {
        return Kept;
    }
    std::array<std::uint8_t, 16> bytes{};
    std::size_t size = 0;
    try {
        file_io::TFile file(countFile, file_io::TFile::Access::ReadOnly);
        size = file.ReadUpTo(0, bytes);
        file.Close();
    } catch (const file_io::EInOutError&) {
        return std::nullopt;  // unreadable: unknown, so nothing is pruned
    }
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), size);
    // Blanks and line ends are taken off the end alone: "20\r\n" reads as 20, while " 20" fails
    // AllDigits and gives no count.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    if (text.size() > 3 || !AllDigits(text)) {
        return std::nullopt;
    }
    const int kept = std::stoi(std::string(text));
    // "0" and "000" pass the digit test and are turned away here.
    return kept >= 1 && kept <= MostKept ? std::optional<int>(kept) : std::nullopt;
}

void TRomBackups::SetKeptCopies(int kept) const {
    // Thrown outside the try block, so a caller's wrong argument arrives as invalid_argument and
    // not as an EBackupError about the folder.
    if (kept < 1 || kept > MostKept) {
        throw std::invalid_argument("kept copies out of range");
    }
    try {
        MakeFolder(folder_);
        const std::string text = std::to_string(kept) + "\n";
        // Replaces an earlier count. The returned warning is dropped, because it concerns steps
        // after the file has got its name.
        static_cast<void>(file_io::WriteNewFile(file_io::PathIn(folder_, KeptFileName), file_io::AsBytes(text), true, {}));
    } catch (const std::exception& error) {
        const auto* message = dynamic_cast<const text::EMessageError*>(&error);
        throw EBackupError({ZEMBRIT_TEXT("Backups", "How many copies to keep could not be written to %1 (%2)"),
                            {ShownFolder(folder_),
                             message ? message->Message() : text::TMessage::Verbatim(error.what())}});
    }
}

std::string TRomBackups::NamePrefix(const std::string& romPath) {
    const std::filesystem::path rom = file_io::FilePath(romPath);
    std::error_code error;
    // The tag is drawn from the absolute folder, so "game.nes" and "./game.nes" opened from the
    // same place share their copies. Where no absolute path can be had, the path as given serves.
    // lexically_normal works on the text alone and resolves no links.
    std::filesystem::path absolute = std::filesystem::absolute(rom, error);
    if (error) {
        absolute = rom;
    }
    char tag[9];
    // Eight hex digits and the terminator fill tag exactly; the leading zeros keep its width
    // fixed.
    std::snprintf(tag, sizeof tag, "%08x", Fnv1a(file_io::PathText(absolute.lexically_normal().parent_path())));
    return file_io::PathText(rom.stem()) + "-" + tag + "-";
}

bool TRomBackups::IsCopyOf(const std::string& romPath, const std::string& name) {
    return AgeOf(name, NamePrefix(romPath), ExtensionOf(romPath)).has_value();
}

std::string TRomBackups::NewCopyName(const std::string& romPath, std::time_t when,
                                     const std::vector<std::string>& names) {
    const std::string prefix = NamePrefix(romPath);
    const std::string extension = ExtensionOf(romPath);
    const std::string time = TimeText(when);
    // Numbered above every copy of this second, never into a gap that
    // pruning left, so that a name's number keeps the order of making.
    const TAge now = *AgeOf(prefix + time + extension, prefix, extension);
    // With copies 2 and 5 left in this second the result is 6; with none it stays 1 and the name
    // gets no number.
    int number = 1;
    for (const TNamedCopy& copy : CopiesAmong(names, prefix, extension)) {
        if (std::get<0>(copy.first) == std::get<0>(now) && std::get<1>(copy.first) == std::get<1>(now)) {
            number = std::max(number, std::get<2>(copy.first) + 1);
        }
    }
    return CopyName(prefix, time, number, extension);
}

std::vector<std::string> TRomBackups::CopiesBeyondKept(const std::string& romPath, const std::vector<std::string>& names,
                                                       const std::string& newName, int kept) {
    // The copy just made stays whatever the clock said before: kept - 1
    // others, the newest, stay beside it.
    std::vector<TNamedCopy> others = CopiesAmong(names, NamePrefix(romPath), ExtensionOf(romPath));
    others.erase(std::remove_if(others.begin(), others.end(), [&](const TNamedCopy& copy) { return copy.second == newName; }),
                 others.end());
    // Oldest first, by age and then by name, so the loop below takes names from the front.
    std::sort(others.begin(), others.end());
    std::vector<std::string> beyond;
    // With kept 3 and five others, i runs from 0 to 2: three names go, and two stay beside the new
    // copy. Adding on both sides avoids an unsigned subtraction that would wrap when there are
    // fewer others than kept. A kept below 1 counts as 1.
    for (std::size_t i = 0; i + static_cast<std::size_t>(std::max(kept, 1)) < others.size() + 1; ++i) {
        beyond.push_back(others[i].second);
    }
    return beyond;
}

std::vector<TRomBackups::TKeptCopy> TRomBackups::CopiesOf(const std::string& romPath) const {
    std::vector<TKeptCopy> copies;
    if (folder_.empty()) {
        return copies;
    }
    std::vector<TNamedCopy> named = CopiesAmong(RegularFilesIn(folder_), NamePrefix(romPath), ExtensionOf(romPath));
    // Sorting through reverse iterators leaves the newest copy first.
    std::sort(named.rbegin(), named.rend());
    for (const auto& [age, name] : named) {
        const std::string date = std::to_string(std::get<0>(age));
        std::string time = std::to_string(std::get<1>(age));
        // The int has lost its leading zeros: 00:05:09 is stored as 509 and must become "000509"
        // again before it is cut into pairs.
        time.insert(0, 6 - time.size(), '0');
        copies.push_back({name, file_io::PathIn(folder_, name),
                          date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2) + " " + time.substr(0, 2) +
                              ":" + time.substr(2, 2) + ":" + time.substr(4, 2) + " UTC"});
    }
    return copies;
}

std::string TRomBackups::Keep(const std::string& romPath) const {
    const std::filesystem::path rom = file_io::FilePath(romPath);
    const text::TMessage shownFolder = ShownFolder(folder_);
    std::string backup;
    std::string backupName;
    try {
        MakeFolder(folder_);
        const file_io::TBytes bytes = file_io::ReadWholeFile(romPath, MaxRomSize, ZEMBRIT_TEXT("Files", "a ROM"));
        std::vector<std::string> names = RegularFilesIn(folder_);
        // Read once, so every try below numbers its name within the same second.
        const std::time_t when = clock_();
        // Another program may take the same name meanwhile: the next one.
        for (int tries = 0;; ++tries) {
            backupName = NewCopyName(romPath, when, names);
            backup = file_io::PathIn(folder_, backupName);
            try {
                // Without replace, a name taken since the folder was listed raises EOutputExists
                // instead of overwriting another copy.
                static_cast<void>(file_io::WriteNewFile(backup, bytes, false, {romPath}));
                break;
            } catch (const file_io::EOutputExists&) {
                // The 1001st refusal goes to the outer handler and becomes an EBackupError, so the
                // loop ends even if every name is taken.
                if (tries == 1000) {
                    throw;
                }
                // Adding the taken name makes NewCopyName go one number higher on the next round.
                names.push_back(backupName);
            }
        }
    } catch (const std::exception& error) {
        const auto* message = dynamic_cast<const text::EMessageError*>(&error);
        throw EBackupError({ZEMBRIT_TEXT("Backups", "%1 has not been saved yet: its backup could not be written to %2 (%3)"),
                            {text::TMessage::Verbatim(file_io::PathText(rom.filename())), shownFolder,
                             message ? message->Message() : text::TMessage::Verbatim(error.what())}});
    }
    // A count that cannot be read prunes nothing.
    const std::optional<int> kept = KeptCopies();
    if (!kept) {
        return backup;
    }
    std::error_code error;
    // The folder is listed again, so the new copy and those that other programs added meanwhile
    // are counted.
    for (const std::string& name : CopiesBeyondKept(romPath, RegularFilesIn(folder_), backupName, *kept)) {
        // A copy that cannot be deleted is passed over, since the backup itself is already made.
        // The next Keep finds it beyond the count and tries again.
        std::filesystem::remove(file_io::FilePath(file_io::PathIn(folder_, name)), error);
    }
    return backup;
}

}  // namespace roster
