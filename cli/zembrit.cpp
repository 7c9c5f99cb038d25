// zembrit: inspect, export, import and patch fighter rosters without the window.
// Exit status: 0 success, 1 usage error, 2 I/O or data error; diff, as the
// diff tool does: 0 the same, 1 different, 2 any trouble, usage included;
// apply in the same way: 1 where patches conflict or a checksum differs.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <iostream>
#include <new>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command.h"
#include "cli/command_list.h"
#include "cli/process_text.h"
#include "cli/visible_text.h"
#include "file_io/in_out_error.h"

namespace {

using cli::DataError;
using cli::UsageError;

// The command's word: the first argument, where it is no option. zembrit
// itself takes only --help and --version, so an option before the command
// (zembrit -o x import ...) belongs to none, and the parser says so; the
// word after it is no command.
std::string_view CommandWord(int argc, char** argv) {
    if (argc < 2) {
        return {};
    }
    const std::string_view word = argv[1];
    return word.empty() || word[0] != '-' ? word : std::string_view();
}

// The command that word names, or none.
cli::TCommand* CommandNamed(std::string_view word, const std::vector<std::unique_ptr<cli::TCommand>>& commands) {
    for (const std::unique_ptr<cli::TCommand>& command : commands) {
        if (command->Name() == word) {
            return command.get();
        }
    }
    return nullptr;
}

// Standard output is a file like any other: a failed write is an error.
bool StandardOutputWritten() {
    // Cleared so that an error number left by some earlier call is not reported as the reason. If
    // the stream had already failed before this flush, errno stays 0 and the message is the plain
    // "write failed".
    errno = 0;
    std::cout.flush();
    if (std::cout) {
        return true;
    }
    // Saved before anything is written to standard error, since that output may change errno.
    const int error = errno;
    std::cerr << "zembrit: standard output: "
              << (error ? file_io::WriteError(error).what() : std::string("write failed")) << '\n';
    return false;
}

// The app: its name, version, help and every command with its options.
void Define(CLI::App& app, const std::vector<std::unique_ptr<cli::TCommand>>& commands) {
    app.name("zembrit");
    // "/roms/a.nes" is a path on every system, not a Windows-style option;
    // subcommands take this setting from the app when they are added.
    app.allow_windows_style_options(false);
    app.require_subcommand(1);
    app.set_version_flag("--version", "zembrit " ZEMBRIT_VERSION);
    app.footer(
        "Before import writes a ROM's records, in place or into a new file, it checks that the file looks like a ROM "
        "of this game: an iNES header without a trainer whose program data reaches the records, at most 32 of the "
        "128 stats outside their columns' ranges, and not one value or mostly 0x00 or 0xFF throughout. It refuses "
        "a file that does not, unless given --any-rom.\n\n"
        "A copy without its 16-byte iNES header has its records 16 bytes earlier than an iNES file; no command reads "
        "or writes its records, --any-rom or not, and info says what it is.\n\n"
        "zembrit writes English whatever the system's language, since scripts read its output; the editor's window "
        "follows the system's language.");
    for (const std::unique_ptr<cli::TCommand>& command : commands) {
        command->AddTo(app);
    }
}

// The command the command line chose, checked; or the exit status once
// help, the version or a usage error has been written.
std::variant<cli::TCommand*, int> Parse(CLI::App& app, const std::vector<std::unique_ptr<cli::TCommand>>& commands,
                                        int argc, char** argv) {
    // The word that names a command; CLI11 would only say that one is missing.
    const std::string_view word = CommandWord(argc, argv);
    cli::TCommand* const named = CommandNamed(word, commands);
    try {
        if (argc > 1 && std::string_view(argv[1]).starts_with('-')) {
            const std::string_view first = argv[1];
            if (first != "--help" && first != "-h" && first != "--help-all" && first != "--version") {
                throw CLI::ValidationError(std::string(first) + " comes before the command; give the command first, "
                                           "then its options");
            }
        }
        if (argc > 1 && !std::string_view(argv[1]).starts_with('-') && named == nullptr) {
            throw CLI::ValidationError("unknown command \"" + std::string(word) + "\"; the commands are " +
                                       cli::NamesOf(commands));
        }
        app.parse(argc, argv);
        cli::TCommand* chosen = nullptr;
        for (const std::unique_ptr<cli::TCommand>& command : commands) {
            if (command->Chosen()) {
                chosen = command.get();
            }
        }
        if (chosen != nullptr) {
            chosen->Check();
        }
        return chosen;
    } catch (const CLI::CallForHelp& help) {
        const int status = app.exit(help);
        return StandardOutputWritten() ? status : DataError;
    } catch (const CLI::CallForVersion& version) {
        // Not CLI11's exit(), whose std::endl would flush a failure away
        // before StandardOutputWritten() could read its reason.
        std::cout << version.what() << '\n';
        return StandardOutputWritten() ? cli::Success : DataError;
    } catch (const CLI::ParseError& error) {
        std::cerr << "zembrit: " << cli::VisibleMessage(error.what()) << " (see zembrit --help)\n";
        return named != nullptr ? named->UsageStatus() : UsageError;
    }
}

// The command's exit status: its report to standard output, its notes and
// warnings, and any failure, to standard error.
int Run(cli::TCommand* chosen) {
    int status = cli::Success;
    try {
        if (chosen != nullptr) {
            status = chosen->Run(std::cout, std::cerr);
        }
    } catch (const std::bad_alloc&) {
        StandardOutputWritten();
        std::cerr << "zembrit: not enough memory\n";
        return DataError;
    } catch (const std::exception& error) {
        StandardOutputWritten();
        std::cerr << "zembrit: " << cli::VisibleMessage(error.what()) << '\n';
        return DataError;
    }
    return StandardOutputWritten() ? status : DataError;
}

}  // namespace

int main(int rawCount, char** rawValues) {
    cli::TProcessText text(rawCount, rawValues);
    CLI::App app{"Inspect, export, import and patch the fighters' stats of a ROM."};
    const std::vector<std::unique_ptr<cli::TCommand>> commands = cli::AllCommands();
    Define(app, commands);
    const std::variant<cli::TCommand*, int> parsed = Parse(app, commands, text.Count(), text.Values());
    if (const int* status = std::get_if<int>(&parsed)) {
        return *status;
    }
    return Run(std::get<cli::TCommand*>(parsed));
}
