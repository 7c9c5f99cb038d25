/*
 * Turns the words given after apply into TApplyOptions and carries them out. Define binds the
 * options to the command's fields, Check refuses what Run could not serve, and Run splits the file
 * list and hands over to RunApply. There the patches and the ROM are read, StackPatches works out
 * the whole outcome in memory, and a preview, a refusal or a written file follows from that one
 * outcome. The ROM is written only once the outcome is known not to be blocked.
 */
#include "cli/apply_command.h"

#include <CLI/CLI.hpp>

#include "cli/apply_report.h"
#include "cli/archive_inputs.h"
#include "cli/output_options.h"
#include "cli/command_steps.h"
#include "cli/table_format_option.h"
#include "cli/visible_text.h"
#include "patch/image_files.h"
#include "patch_stack/stack_report.h"
#include "roster/rom_backups.h"

namespace cli {
namespace {

class TApplyCommand : public TCommand {
public:
    void Check() const override {
        // An empty output_ means that -o was not given. Run would pass it on as a file name, so
        // outside a dry run it is refused here.
        if (!dryRun_ && output_.empty()) {
            throw CLI::ValidationError("apply needs -o OUT, or --dry-run to write nothing");
        }
        CheckOutputOptions({.output = !output_.empty(), .force = force_, .noBackup = noBackup_});
    }

    int Run(std::ostream& out, std::ostream& notes) override {
        // The list ends with the ROM, so the last name is taken off and the rest are patches:
        // a.ips b.bps game.nes gives two patches and game.nes. Define asks for at least two names,
        // which makes back() valid and leaves at least one patch.
        std::vector<std::string> patches = patchesThenRom_;
        const std::string rom = patches.back();
        patches.pop_back();
        // The values follow the field order of TApplyOptions, so a field added or moved there must
        // be matched here. The two bare nullopts are format and backupFolder, filled in below. An
        // outFile of none is what makes RunApply preview.
        TApplyOptions options{dryRun_ ? std::nullopt : std::optional(output_), force_, inOrder_, ignoreChecksum_,
                              std::nullopt, std::nullopt, entry_};
        if (format_) options.format = TableFormatNamed(*format_);
        if (!noBackup_) {
            options.backupFolder = roster::TRomBackups::StandardFolder();
        }
        return RunApply(patches, rom, options, out, notes) ? Success : Different;
    }
    // The help text promises 2 for usage errors as well, which leaves 1 to conflicts and checksum
    // mismatches.
    int UsageStatus() const override { return DataError; }

protected:
    // CLI11 keeps references to the fields and fills them while parsing, so this object must stay
    // where it is until the parse is over.
    CLI::App* Define(CLI::App& app) override {
        CLI::App* command = app.add_subcommand(
            "apply",
            "Apply one or more IPS or BPS patches to a copy of ROM: zembrit apply PATCH... ROM -o OUT. By default "
            "each patch was made for ROM itself: each applies to ROM alone and the bytes they change are merged; two "
            "that change a byte differently, or the file's size differently, conflict, and nothing is written. A BPS "
            "patch states the size and CRC32 of the file it was made for: a mismatch is refused, and a patch made "
            "for ROM without its 16-byte header applies to that data and keeps the header. An IPS patch states "
            "nothing. The result is judged as the editor judges a ROM it loads. Exit status 0 when written (with "
            "--dry-run: when nothing stands in the way), 1 on a conflict or a checksum mismatch, 2 on any other "
            "trouble, usage included.");
        // One list, since a list of patches before the ROM would take the ROM too.
        command
            ->add_option("PATCH...ROM", patchesThenRom_,
                         "The patch files, in the order they apply, then the ROM to patch; the ROM is not changed")
            ->required()
            ->expected(2, -1);
        CLI::Option* out = command->add_option("-o,--output", output_, "The patched copy to write (- is standard output)")
            ->check(FileOrStandardOutput());
        command->add_flag("--force", force_, "Replace the -o file if it exists");
        command->add_flag("--no-backup", noBackup_,
                          "With --force, keep no copy of the file replaced (by default one goes to the backups "
                          "folder, said on standard error)");
        command->add_flag("--in-order", inOrder_,
                          "Apply each patch to the result of the one before, for patches made one upon another");
        command->add_flag("--ignore-checksum", ignoreChecksum_,
                          "Apply a BPS patch even to a file whose size or CRC32 is not the one it was made for");
        CLI::Option* dryRun = command->add_flag(
            "--dry-run", dryRun_,
            "Write nothing; print what each patch does: the stats it changes (from -> to, * beyond the editor's "
            "range), the other bytes it changes, any change of size, its checksum check, and the conflicts");
        CLI::Option* format =
            command->add_option("--format", format_, "With --dry-run: csv or json (default: text for people)")
                ->check(CLI::IsMember(TableFormatNames(), CLI::ignore_case));
        AddEntryOption(*command, entry_);
        // The parser refuses -o together with --dry-run, and --format without it, so a format
        // comes only with a preview.
        out->excludes(dryRun);
        format->needs(dryRun);
        return command;
    }

private:
    std::vector<std::string> patchesThenRom_;
    std::string output_;
    std::optional<std::string> format_;
    std::string entry_;
    bool force_ = false, noBackup_ = false, inOrder_ = false, ignoreChecksum_ = false, dryRun_ = false;
};

}  // namespace

bool RunApply(const std::vector<std::string>& patches, const std::string& rom, const TApplyOptions& options,
              std::ostream& out, std::ostream& notes) {
    // All the files read, the ROM last; CheckOutput and WriteNewRom both get the full list beside
    // the output's name. The check comes before any reading, so an output it refuses costs no
    // work.
    std::vector<std::string> inputs = patches;
    inputs.push_back(rom);
    if (options.outFile) {
        CheckOutput(*options.outFile, options.force, inputs);
    }
    std::vector<patch_stack::TPatchInput> read;
    // One argument may give several entries: a ZIP archive with two patches and then a loose one
    // make three in read. Positions in read therefore need not match positions in patches.
    for (const std::string& patch : patches) {
        // An archive gives every patch it holds, in name order.
        for (TInputFile& input : ReadPatchInputs(patch)) {
            read.push_back({input.name, std::move(input.bytes)});
        }
    }
    patch::TBytes source = ReadRomInput(rom, options.entry).bytes;
    // A preview's result is no file: it is named as the result, never as the base.
    const std::string resultName =
        options.outFile && !IsStandardOutput(*options.outFile) ? *options.outFile : std::string("the result");
    patch_stack::TStackOutcome outcome;
    // Only the stacking is covered by this handler; an error from reading the inputs above leaves
    // as it is. The added words hold because writing starts further down.
    try {
        outcome = patch_stack::StackPatches(std::move(source), read, {options.inOrder, options.ignoreChecksum}, resultName);
    } catch (const patch::EPatchError& error) {
        throw ECliError(std::string(error.what()) + "; nothing was written");
    }
    // The preview lists mismatches and conflicts itself, so it returns before the lines for notes.
    // A blocked outcome still gives false, which Run turns into Different.
    if (!options.outFile) {
        WriteApplyPreview(outcome, rom, options.inOrder, options.format, out);
        return !patch_stack::Blocked(outcome);
    }
    // A plain match, a patch that states nothing and one not reached pass in silence. Mismatch is
    // printed bare, as the reason for a refusal; the other two get "note: ", since they do not
    // stop the patch.
    for (std::size_t i = 0; i < outcome.patches.size(); ++i) {
        using enum patch_stack::TBaseCheck::TStatus;
        const patch_stack::TAppliedPatch& patch = outcome.patches[i];
        if (patch.base.status == Mismatch || patch.base.status == MismatchIgnored ||
            patch.base.status == MatchesWithoutHeader) {
            notes << "zembrit: " << (patch.base.status == Mismatch ? "" : "note: ")
                  << VisibleMessage(
                         patch_stack::BaseText(patch, BaseName(outcome, i, rom, options.inOrder)).English())
                  << '\n';
        }
    }
    for (const patch_stack::TConflict& conflict : outcome.conflicts) {
        notes << "zembrit: " << VisibleMessage(patch_stack::ConflictText(outcome, conflict).English()) << '\n';
    }
    // Conflicts decide the hint where there are any. With none, the block is put down to a
    // checksum mismatch, which --ignore-checksum overrides.
    if (patch_stack::Blocked(outcome)) {
        notes << "zembrit: nothing was written ("
              << (outcome.conflicts.empty()
                      ? "give --ignore-checksum to apply it anyway"
                      : "leave one of the conflicting patches out, or give --in-order where each patch was made for "
                        "the result of the one before; in order, a later patch's bytes replace an earlier one's "
                        "without a word")
              << ")\n";
        return false;
    }
    // Written to standard output, the ROM is all it holds: the report goes with the notes.
    const bool toOutput = IsStandardOutput(*options.outFile);
    std::ostream& report = toOutput ? notes : out;
    if (toOutput) {
        // From here on result and judgement are read without a test, which rests on Blocked having
        // been false above.
        WriteToStandardOutput(out, *outcome.result);
    } else {
        WriteNewRom(*options.outFile, *outcome.result, options.force, inputs, options.backupFolder, notes);
    }
    report << "wrote " << (toOutput ? std::string("standard output") : VisibleName(*options.outFile)) << " ("
           << outcome.result->size() << " bytes)\n";
    // The judgement does not undo the write: a ROM that does not look right stays written and the
    // call returns true, with the sentence sent to notes as a warning.
    const std::string judgement = VisibleMessage(patch_stack::JudgementText(*outcome.judgement).English());
    (outcome.judgement->LooksRight() ? report : notes) << (outcome.judgement->LooksRight() ? "" : "zembrit: warning: ")
                                                     << judgement << '\n';
    return true;
}

std::unique_ptr<TCommand> MakeApplyCommand() {
    return std::make_unique<TApplyCommand>();
}

}  // namespace cli
