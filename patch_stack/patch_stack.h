// Applying one or more IPS and BPS patches to a ROM, with what each does.
//
// By default every patch was made for the same base: each is applied to the
// base alone and the bytes they change are merged. Two patches that change a
// byte to different values, or the file's size differently, conflict, and
// there is no result. In order, each patch applies to the one before's result.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "patch/patch_maker.h"
#include "patch_stack/base_check.h"
#include "patch_stack/patch_effect.h"
#include "roster/rom_check.h"

namespace patch_stack {

using patch::TBytes;
using patch::TPatchFormat;

struct TPatchInput {
    // As messages name the patch.
    std::string name;
    TBytes bytes;
};

struct TStackOptions {
    bool inOrder = false;
    bool ignoreChecksum = false;
};

struct TAppliedPatch {
    std::string name;
    TPatchFormat format = TPatchFormat::Ips;
    TBaseCheck base;
    // Set when the patch was applied.
    std::optional<TPatchEffect> effect;
    // A BPS patch's notes (its metadata) as they stand, which may be
    // anything; NotesLines shows them. IPS has none.
    std::string notes;
};

struct TConflict {
    enum class TKind {
        // Both change the bytes from offset on to different values.
        Bytes,
        // Both change the file's size, to different sizes.
        Size,
        // first cuts the file short of a byte second changes.
        CutShort,
    };
    TKind kind = TKind::Bytes;
    std::size_t first = 0;
    std::size_t second = 0;
    std::uint64_t offset = 0;
    std::uint64_t length = 1;
    // A stat's byte: one conflict for it alone.
    std::optional<int> cell;
    // Bytes: the first byte's values; Size: unused.
    std::uint8_t firstValue = 0;
    std::uint8_t secondValue = 0;
    // Size and CutShort: the sizes the patches give the file.
    std::uint64_t firstSize = 0;
    std::uint64_t secondSize = 0;
};

// How a result looks to Load Rom.
struct TJudgement {
    roster::TRomCheck check;
    // Too short to hold the records: the reason.
    std::optional<text::TMessage> tooShort;

    bool LooksRight() const { return check.LooksRight() && !tooShort; }
    text::TMessage Doubts() const;
};

TJudgement JudgeResult(std::span<const std::uint8_t> image, const std::string& shownName);

struct TStackOutcome {
    std::vector<TAppliedPatch> patches;
    std::vector<TConflict> conflicts;
    // None where a conflict or an unforgiven checksum stands in the way.
    std::optional<TBytes> result;
    std::optional<TJudgement> judgement;
    // With a result, every stat it holds otherwise than the base, from the
    // base's value to the result's: what applying writes. In order, a later
    // patch's value stands where an earlier one's no longer does.
    std::vector<TStatChange> resultStats;
};

// A patch's notes as lines to show: split at line breaks, every control
// character and byte that is no UTF-8 spelt out as table::Visible does, each
// line cut at 200 characters and the whole at 40 lines ("…" last where cut);
// none for notes of blanks alone.
std::vector<std::string> NotesLines(std::string_view notes);

// The patch's format from its first bytes; throws patch::EPatchError for
// neither.
TPatchFormat FormatOf(std::span<const std::uint8_t> patch);

// Throws patch::EPatchError, its text starting with the patch's name, for a
// patch that is malformed, cut short or corrupt, wherever it stands in the
// list. resultName names the result in its judgement. The result is made of
// base's own bytes (move it in where it is not needed after): stacking costs
// what the patches change, not a copy of the base for each.
TStackOutcome StackPatches(TBytes base, const std::vector<TPatchInput>& patches,
                           const TStackOptions& options, const std::string& resultName);

}  // namespace patch_stack
