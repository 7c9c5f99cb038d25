/*
 * Makes an IPS or BPS patch from two files and reports its size. Check and the option rules settle
 * on one format, Run resolves the notes, and RunPatch writes either through WritePatchFile or, for
 * standard output, from a patch built in memory. Both ways end in a TWrittenPatch, so the warnings
 * and the report after them are shared.
 */
#include "cli/patch_command.h"

#include <CLI/CLI.hpp>

#include <optional>


#include "cli/command_steps.h"
#include "cli/output_options.h"
#include "cli/visible_text.h"
#include "file_io/whole_file.h"
#include "patch/patch_file.h"
#include "text/utf8.h"

namespace cli {
namespace {

class TPatchCommand : public TCommand {
public:
    void Check() const override {
        // The excludes rule in Define refuses both flags together; this refuses neither. Between
        // them exactly one is set, which is why Run can take a false ips_ to mean BPS.
        if (!ips_ && !bps_) {
            throw CLI::ValidationError("patch needs --ips or --bps");
        }
        if (notes_ && ips_) {
            throw CLI::ValidationError("--notes is for --bps: an IPS patch has no place for notes");
        }
    }

    int Run(std::ostream& out, std::ostream& notes) override {
        // NotesText runs while the arguments are evaluated, before RunPatch starts, so unreadable
        // or non-UTF-8 notes stop the command before any patch is made.
        RunPatch(original_, edited_, ips_ ? patch::TPatchFormat::Ips : patch::TPatchFormat::Bps, output_, force_, out,
                 notes, notes_ ? NotesText(*notes_) : std::string());
        return Success;
    }

protected:
    CLI::App* Define(CLI::App& app) override {
        CLI::App* command = app.add_subcommand("patch", "A patch that turns ORIGINAL into EDITED.");
        command->add_option("ORIGINAL", original_, "The unchanged ROM")->required();
        command->add_option("EDITED", edited_, "The edited ROM")->required();
        CLI::Option* ips = command->add_flag("--ips", ips_, "Make an IPS patch");
        CLI::Option* bps = command->add_flag("--bps", bps_, "Make a BPS patch");
        ips->excludes(bps);
        command->add_option("-o,--output", output_, "The patch file to write (- is standard output)")
            ->check(FileOrStandardOutput())->required();
        command->add_flag("--force", force_, "Replace the -o file if it exists");
        command->add_option("--notes", notes_,
                            "With --bps, notes for the patch's users, written into its metadata: TEXT, or @FILE for "
                            "a file's text (UTF-8)");
        return command;
    }

private:
    // --notes as given: the text itself, or @FILE for a file's.
    static std::string NotesText(const std::string& given) {
        std::string text = given;
        // A leading @ always means a file: "@readme" reads the file readme. Notes that themselves
        // begin with @ have to come from a file.
        if (given.starts_with('@')) {
            const std::string path = given.substr(1);
            const file_io::TBytes bytes = OnRom(path, [&] {
                return file_io::ReadWholeFile(path, MostNotes, text::TMessage::Verbatim("patch notes"));
            });
            text.assign(bytes.begin(), bytes.end());
        }
        // Tested after both ways of giving notes have met, so typed text and a file's text obey
        // the same rule.
        if (!text::IsUtf8(text)) {
            throw ECliError("the notes are not UTF-8 text; nothing was written");
        }
        return text;
    }

    // 1,048,576 bytes, the bound handed to ReadWholeFile for an @FILE.
    static constexpr std::size_t MostNotes = 1 << 20;
    std::optional<std::string> notes_;
    std::string original_, edited_, output_;
    bool ips_ = false, bps_ = false, force_ = false;
};

}  // namespace

void RunPatch(const std::string& original, const std::string& edited, patch::TPatchFormat format,
              const std::string& patchFile, bool force, std::ostream& out, std::ostream& warnings,
              const std::string& notes) {
    CheckOutput(patchFile, force, {original, edited});
    // Written to standard output, the patch is all it holds: the report goes with the notes.
    const bool toOutput = IsStandardOutput(patchFile);
    // Everything said to the user goes through report or warnings; a line sent to out while it
    // carries the patch would become part of the patch's bytes.
    std::ostream& report = toOutput ? warnings : out;
    patch::TWrittenPatch written;
    try {
        written = WithCliWords([&] {
            if (!toOutput) {
                return patch::WritePatchFile(format, original, edited, edited, patchFile, force, notes);
            }
            // The patch is finished before its first byte goes out, so a failure in making it
            // leaves standard output empty. No file is replaced on this path, hence no warning to
            // pass on.
            const patch::TMadePatch made = patch::MakePatchOfFiles(format, original, edited, edited, notes);
            WriteToStandardOutput(out, made.bytes);
            return patch::TWrittenPatch{made.bytes.size(), made.identical, std::nullopt};
        });
    } catch (const patch::EPatchNotReproduced&) {
        // Handlers are tried in order, so this one stays ahead of the general EPatchError, which
        // would show only its own text.
        throw ECliError("the patch made does not reproduce " + edited + "; nothing was written");
    } catch (const patch::EPatchError& error) {
        throw ECliError(error.what());
    }
    if (written.warning) {
        Warn(warnings, *written.warning);
    }
    report << "wrote " << (toOutput ? std::string("standard output") : VisibleName(patchFile)) << " (" << written.size
           << " bytes)\n";
    // Only a warning: the patch has been written by now and the command still ends in success.
    if (written.identical) {
        warnings << "zembrit: warning: " << VisibleName(original) << " and " << VisibleName(edited)
                 << " are identical; the patch changes nothing\n";
    }
}

std::unique_ptr<TCommand> MakePatchCommand() {
    return std::make_unique<TPatchCommand>();
}

}  // namespace cli
