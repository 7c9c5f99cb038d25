// One subcommand of zembrit: it adds itself and its options to the parser,
// checks what the parser cannot, and runs. main() only parses, dispatches
// and turns failures into exit statuses.
#pragma once

#include <ostream>
#include <string>

namespace CLI {
class App;
}

namespace cli {

// Exit statuses: 0 success, 1 usage error, 2 I/O or data error; diff and
// apply, as the diff tool does, keep 1 for their result ("different",
// "blocked") and give 2 for any trouble, usage included.
inline constexpr int Success = 0;
inline constexpr int UsageError = 1;
inline constexpr int DataError = 2;
inline constexpr int Different = 1;

class TCommand {
public:
    virtual ~TCommand() = default;

    // Adds the subcommand and its options to app.
    void AddTo(CLI::App& app);
    const std::string& Name() const { return name_; }
    // Whether the command line chose this subcommand.
    bool Chosen() const;

    // Combinations of options the parser cannot state; throws
    // CLI::ValidationError.
    virtual void Check() const {}
    // Runs the command with the options parsed: its report to out, notes
    // and warnings to notes. Returns its exit status; throws for a failure.
    virtual int Run(std::ostream& out, std::ostream& notes) = 0;
    // The exit status of a usage error of this command.
    virtual int UsageStatus() const { return UsageError; }

protected:
    // The subcommand, added to app with every option it takes.
    virtual CLI::App* Define(CLI::App& app) = 0;

private:
    CLI::App* app_ = nullptr;
    std::string name_;
};

}  // namespace cli
