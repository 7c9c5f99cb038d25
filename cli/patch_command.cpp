#include "cli/patch_command.h"

#include <CLI/CLI.hpp>


#include "cli/command_steps.h"
#include "cli/output_options.h"
#include "cli/visible_text.h"
#include "patch/patch_file.h"

namespace cli {
namespace {

class TPatchCommand : public TCommand {
public:
    void Check() const override {
        if (!ips_ && !bps_) {
            throw CLI::ValidationError("patch needs --ips or --bps");
        }
    }

    int Run(std::ostream& out, std::ostream& notes) override {
        RunPatch(original_, edited_, ips_ ? patch::TPatchFormat::Ips : patch::TPatchFormat::Bps, output_, force_, out,
                 notes);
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
        return command;
    }

private:
    std::string original_, edited_, output_;
    bool ips_ = false, bps_ = false, force_ = false;
};

}  // namespace

void RunPatch(const std::string& original, const std::string& edited, patch::TPatchFormat format,
              const std::string& patchFile, bool force, std::ostream& out, std::ostream& warnings) {
    CheckOutput(patchFile, force, {original, edited});
    // Written to standard output, the patch is all it holds: the report goes with the notes.
    const bool toOutput = IsStandardOutput(patchFile);
    std::ostream& report = toOutput ? warnings : out;
    patch::TWrittenPatch written;
    try {
        written = WithCliWords([&] {
            if (!toOutput) {
                return patch::WritePatchFile(format, original, edited, edited, patchFile, force);
            }
            const patch::TMadePatch made = patch::MakePatchOfFiles(format, original, edited, edited);
            WriteToStandardOutput(out, made.bytes);
            return patch::TWrittenPatch{made.bytes.size(), made.identical, std::nullopt};
        });
    } catch (const patch::EPatchNotReproduced&) {
        throw ECliError("the patch made does not reproduce " + edited + "; nothing was written");
    } catch (const patch::EPatchError& error) {
        throw ECliError(error.what());
    }
    if (written.warning) {
        Warn(warnings, *written.warning);
    }
    report << "wrote " << (toOutput ? std::string("standard output") : VisibleName(patchFile)) << " (" << written.size
           << " bytes)\n";
    if (written.identical) {
        warnings << "zembrit: warning: " << VisibleName(original) << " and " << VisibleName(edited)
                 << " are identical; the patch changes nothing\n";
    }
}

std::unique_ptr<TCommand> MakePatchCommand() {
    return std::make_unique<TPatchCommand>();
}

}  // namespace cli
