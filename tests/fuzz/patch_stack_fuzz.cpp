// Stacking IPS patches built from fuzzed bytes onto an iNES ROM whose
// records are where the editor reads them. The input's first byte picks
// merged or in order; the rest is split at 0xFF 0xFF into up to four
// patches' records. Every outcome must be told without a crash, a merge
// has a result exactly when nothing conflicts, one patch alone merges to
// what applying it gives, patches in order give what applying them one
// after another gives, and what an IPS patch changes, read from its records
// alone, is what comparing its whole result with the base finds.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "patch/ips.h"
#include "patch_stack/patch_changes.h"
#include "patch_stack/stack_report.h"
#include "roster/rom_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const patch::TBytes base = [] {
        patch::TBytes bytes(roster::MinimumRomSize + 64);
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
        const std::uint8_t header[] = {'N', 'E', 'S', 0x1A, 8, 0};
        std::copy(std::begin(header), std::end(header), bytes.begin());
        return bytes;
    }();
    if (size < 1) {
        return 0;
    }
    patch_stack::TStackOptions options;
    options.inOrder = data[0] & 1;
    std::vector<patch_stack::TPatchInput> patches;
    const std::uint8_t* at = data + 1;
    const std::uint8_t* const end = data + size;
    while (at <= end && patches.size() < 4) {
        const std::uint8_t separator[] = {0xFF, 0xFF};
        const std::uint8_t* next = std::search(at, end, std::begin(separator), std::end(separator));
        patch::TBytes bytes = {'P', 'A', 'T', 'C', 'H'};
        bytes.insert(bytes.end(), at, next);
        bytes.insert(bytes.end(), {'E', 'O', 'F'});
        patches.push_back({"p" + std::to_string(patches.size()) + ".ips", std::move(bytes)});
        at = next == end ? end + 1 : next + 2;
    }
    try {
        const patch_stack::TStackOutcome outcome = patch_stack::StackPatches(base, patches, options, "out.nes");
        for (const patch_stack::TConflict& conflict : outcome.conflicts) {
            static_cast<void>(patch_stack::ConflictText(outcome, conflict).English());
        }
        for (const patch_stack::TAppliedPatch& patch : outcome.patches) {
            static_cast<void>(patch_stack::BaseText(patch, "rom.nes").English());
            if (patch.effect) static_cast<void>(patch_stack::RangesText(patch.effect->otherRanges));
        }
        if (!options.inOrder && outcome.result.has_value() != outcome.conflicts.empty()) {
            std::abort();
        }
        if (outcome.result && (outcome.result->size() > patch::MaxImageSize || !outcome.judgement)) {
            std::abort();
        }
        if (patches.size() == 1 && outcome.result != patch::ApplyIps(patches[0].bytes, base)) {
            std::abort();
        }
        patch::TBytes sequence = base;
        for (const patch_stack::TPatchInput& patch : patches) {
            const patch::TBytes result = patch::ApplyIps(patch.bytes, sequence);
            const patch_stack::TPatchChanges read = patch_stack::ChangesOfIps(sequence, patch::ReadIpsRecords(patch.bytes));
            const patch_stack::TPatchChanges found = patch_stack::ChangesBetween(sequence, result);
            if (read.size != found.size || read.runs.size() != found.runs.size()) {
                std::abort();
            }
            for (std::size_t i = 0; i < read.runs.size(); ++i) {
                if (read.runs[i].offset != found.runs[i].offset || read.runs[i].bytes != found.runs[i].bytes) {
                    std::abort();
                }
            }
            sequence = result;
        }
        if (options.inOrder && outcome.result != sequence) {
            std::abort();
        }
    } catch (const patch::EPatchError&) {
    }
    return 0;
}
