/*
 * Checks the output options as given on the command line, without touching a file.
 */
#include "cli/output_options.h"

#include <CLI/CLI.hpp>

#include <string>

namespace cli {

CLI::Validator FileOrStandardOutput() {
    return CLI::Validator(
        [](const std::string& name) {
            // An empty result tells CLI11 that the value is accepted; any other text is the error
            // shown.
            return name.empty() ? std::string("an empty name names no file; give a file name, or - for standard output")
                                : std::string();
        },
        "FILE");
}

void CheckOutputOptions(const TOutputOptions& options) {
    if (options.force && !options.output) {
        throw CLI::ValidationError("--force is for -o: it lets the -o file be replaced");
    }
    // So -o with --no-backup is refused, while adding --force, or using --in-place instead,
    // passes.
    if (options.noBackup && !options.inPlace && !options.force) {
        const std::string forWhat = options.canWriteInPlace ? "--in-place, or for -o with --force" : "-o with --force";
        throw CLI::ValidationError("--no-backup is for " + forWhat +
                                   ": without --force, -o writes a new file and replaces none, so there is no "
                                   "copy to skip");
    }
}

}  // namespace cli
