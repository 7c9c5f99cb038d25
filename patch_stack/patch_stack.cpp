/*
 * Applies a list of patches to one base, either merged or one after another, and reports what each
 * did. StackPatches first reads formats and notes for the whole list, then saves the base's stats,
 * because the base's buffer is moved on into the result. Both ways go through ApplyOne, which
 * yields changes and not a file. Merged collects them in TMerge, which finds conflicts and writes
 * the bytes at the end; InOrder writes each patch's changes into the current file before the next
 * is read against it. A result, if there is one, is then judged and compared with the saved stats.
 */
#include "patch_stack/patch_stack.h"

#include <algorithm>
#include <tuple>
#include <limits>
#include <string_view>

#include "patch/bps.h"
#include "patch/ips.h"
#include "patch_stack/paged_bytes.h"
#include "patch_stack/patch_changes.h"
#include "roster/ines_header.h"
#include "table/table_fields.h"

namespace patch_stack {
namespace {

using patch::EPatchError;

// Which patch first changed each byte is kept in 16 bits.
constexpr std::size_t MaxPatches = 1000;

// Empty changes mean that the checksum check refused the patch; a malformed patch throws instead.
struct TOneResult {
    TBaseCheck base;
    // What the patch does, where it applies.
    std::optional<TPatchChanges> changes;
};

// The base's sums, worked out once for all the patches that need them, in
// one pass that also lets any stretch's CRC32 be had without reading it.
class TLazySums {
public:
    // Keeps a view of the base, not a copy: the bytes must stay in place and unchanged for as long
    // as sums are asked for.
    explicit TLazySums(std::span<const std::uint8_t> base) : base_(base) {}
    const TBaseSums& Get() {
        // Called for its side effect: it fills sums_, which is empty until then.
        Stretches();
        return *sums_;
    }
    const patch::TStretchCrc& Stretches() {
        // One test serves both members, as they are filled together. A stack of IPS patches alone
        // never gets here, so it pays for no checksum pass.
        if (!stretches_) {
            stretches_.emplace(base_);
            sums_ = SumsOf(base_, *stretches_);
        }
        return *stretches_;
    }

private:
    std::span<const std::uint8_t> base_;
    std::optional<patch::TStretchCrc> stretches_;
    std::optional<TBaseSums> sums_;
};

// Reads the patch against base and changes nothing. For IPS the base check stays at its defaults
// and changes are set; for BPS the check's status decides whether changes are worked out and how.
TOneResult ApplyOne(const TPatchInput& patch, TPatchFormat format, std::span<const std::uint8_t> base,
                    TLazySums& sums, bool ignoreChecksum) {
    // An IPS patch's records say what it writes: no copy of the base.
    if (format == TPatchFormat::Ips) {
        return {{}, ChangesOfIps(base, patch::ReadIpsRecords(patch.bytes))};
    }
    const patch::TBpsHeader header = patch::ReadBpsHeader(patch.bytes);
    TOneResult one{CheckBase(header, sums.Get(), ignoreChecksum), std::nullopt};
    using enum TBaseCheck::TStatus;
    // From the patch's actions: only what they write is looked at.
    switch (one.base.status) {
        case Matches:
            one.changes = ChangesOfBps(base, 0, patch.bytes, header, true, sums.Stretches());
            break;
        case MatchesWithoutHeader:
            // The patch's offsets count from after the header, so the source starts InesHeaderSize
            // bytes into the base.
            one.changes = ChangesOfBps(base, roster::InesHeaderSize, patch.bytes, header, true, sums.Stretches());
            break;
        case MismatchIgnored:
            // The target's checksum is not enforced here: actions that copy from a different
            // source give a different target, so the patch's own CRC32 would refuse what the user
            // asked to go ahead.
            one.changes = ChangesOfBps(base, 0, patch.bytes, header, false, sums.Stretches());
            break;
        // Changes stay empty, which both callers take as not applied.
        default:
            break;
    }
    return one;
}

// A failure of the patch's own, with its name before it.
template <typename Step>
auto Named(const TPatchInput& patch, Step step) {
    // Catches EPatchError alone; other exceptions, such as a failed allocation, pass through
    // without the patch's name.
    try {
        return step();
    } catch (const EPatchError& error) {
        throw EPatchError(patch.name + ": " + error.what());
    }
}

// The bytes the patches change and, for each, which patch changed it
// first; kept for the pages they change, so that merging costs what the
// patches change, not the base's size.
class TMerge {
public:
    // With named false, conflicts carry offsets and no cells, as the base's records cannot be
    // read.
    explicit TMerge(bool named) : named_(named) {}

    // Must be called in the order of the patches: whichever comes first to a byte becomes its
    // owner, and conflicts report it as first.
    void Add(std::size_t patch, const TPatchChanges& changes, std::vector<TConflict>& conflicts) {
        for (const TChangedRun& run : changes.runs) {
            for (std::size_t i = 0; i < run.bytes.size(); ++i) {
                Take(patch, run.offset + i, run.bytes[i], conflicts);
            }
        }
    }

    // The merged file at size, made of image, the base's bytes; a byte
    // changed at or past it is cut off by sizeSetter, and conflicts.
    std::optional<TBytes> Result(TBytes image, std::uint64_t size, std::size_t sizeSetter,
                                 std::vector<TConflict>& conflicts) {
        // Two passes over the same pages: the first looks for changes beyond the new end, the
        // second writes. Nothing is written before the conflicts are known.
        const auto pages = changed_.SortedPages();
        for (const auto& [first, page] : pages) {
            for (std::size_t i = 0; i < page->size(); ++i) {
                const std::uint64_t offset = first + i;
                // An entry of 0 is a byte that no patch changed, and a page holds many of those
                // around a changed one.
                if ((*page)[i] == 0 || offset < size) continue;
                const std::size_t other = Owner((*page)[i]);
                // One conflict for each patch that loses bytes, however many it loses; its offset
                // is the first such byte met.
                const bool same = std::any_of(conflicts.begin(), conflicts.end(), [&](const TConflict& c) {
                    return c.kind == TConflict::TKind::CutShort && c.second == other;
                });
                if (!same) {
                    TConflict& conflict = conflicts.emplace_back();
                    conflict.kind = TConflict::TKind::CutShort;
                    conflict.first = sizeSetter;
                    conflict.second = other;
                    conflict.offset = offset;
                    conflict.cell = named_ ? CellAt(offset) : std::nullopt;
                    conflict.firstSize = size;
                }
            }
        }
        // Also covers conflicts that Add found earlier. Tested after the loop so that cut-short
        // changes are reported along with them.
        if (!conflicts.empty()) return std::nullopt;
        // The base's own bytes become the result's: no copy of them.
        TBytes merged = std::move(image);
        // Growing fills with zeros, which is what a grown file holds where nothing was written;
        // shrinking drops the tail.
        merged.resize(static_cast<std::size_t>(size), 0);
        for (const auto& [first, page] : pages) {
            // The last page may reach past the result's end, so the offset is bounded as well as
            // the index.
            for (std::size_t i = 0; i < page->size() && first + i < size; ++i) {
                if ((*page)[i] != 0) merged[static_cast<std::size_t>(first + i)] = Value((*page)[i]);
            }
        }
        return merged;
    }

private:
    // Each byte changed: 0 where none changed it, else the first patch to
    // change it (counted from 1) and the value it holds.
    static std::uint32_t Entry(std::size_t patch, std::uint8_t value) {
        // Patch 2 writing 0x41 gives 0x341. Counting from 1 keeps a written zero apart from an
        // untouched byte: patch 0 writing 0 gives 0x100, not 0.
        return static_cast<std::uint32_t>((patch + 1) << 8 | value);
    }
    // For non-zero entries only: 0 would wrap to a huge index. 0x341 gives back 3 - 1 = 2.
    static std::size_t Owner(std::uint32_t entry) { return (entry >> 8) - 1U; }
    static std::uint8_t Value(std::uint32_t entry) { return static_cast<std::uint8_t>(entry & 0xFF); }

    // Records one changed byte, or the conflict it causes. The entry is not overwritten, so a
    // third patch is compared with the first one's value and not with the second's.
    void Take(std::size_t patch, std::uint64_t offset, std::uint8_t value, std::vector<TConflict>& conflicts) {
        std::uint32_t& entry = changed_.At(offset);
        if (entry == 0) {
            entry = Entry(patch, value);
            return;
        }
        // Patches that agree on a byte do not conflict, and the earlier one stays its owner.
        if (Value(entry) == value) return;
        const std::size_t first = Owner(entry);
        const std::optional<int> cell = named_ ? CellAt(offset) : std::nullopt;
        // Lengthens the last conflict where the same two patches differ at the very next byte:
        // differences at 0x100, 0x101 and 0x102 become one conflict at 0x100 of length 3. A stat's
        // byte is kept apart, so that each stat can be named.
        if (!cell && !conflicts.empty()) {
            TConflict& last = conflicts.back();
            if (last.kind == TConflict::TKind::Bytes && !last.cell && last.first == first && last.second == patch &&
                last.offset + last.length == offset) {
                ++last.length;
                return;
            }
        }
        // The two values belong to this first byte; lengthening the conflict later does not change
        // them.
        conflicts.push_back({.kind = TConflict::TKind::Bytes, .first = first, .second = patch, .offset = offset,
                             .cell = cell, .firstValue = Value(entry), .secondValue = value});
    }

    TPagedArray<std::uint32_t> changed_;
    bool named_;
};

TStackOutcome Merged(TBytes image, const std::vector<TPatchInput>& patches, const std::vector<TPatchFormat>& formats,
                     bool ignoreChecksum) {
    // A view into image, as is the one in sums. Both are good until image is moved into Result at
    // the end, and must not be read after that.
    const std::span<const std::uint8_t> base = image;
    TStackOutcome outcome;
    TMerge merge(RecordsReadable(base));
    TLazySums sums(base);
    std::optional<std::size_t> sizeSetter;
    std::uint64_t size = base.size();
    bool allApplied = true;
    for (std::size_t i = 0; i < patches.size(); ++i) {
        TOneResult one =
            Named(patches[i], [&] { return ApplyOne(patches[i], formats[i], base, sums, ignoreChecksum); });
        TAppliedPatch& applied = outcome.patches.emplace_back(TAppliedPatch{patches[i].name, formats[i], one.base, {}, {}});
        // The later patches are still examined, so their checks, effects and conflicts are
        // reported even though there will be no result.
        if (!one.changes) {
            allApplied = false;
            continue;
        }
        applied.effect = EffectOf(base, *one.changes);
        merge.Add(i, *one.changes, outcome.conflicts);
        // A patch that keeps the base's size has no say in the result's. From a base of 100 bytes,
        // patches giving 120, 100 and 120 agree on 120; one giving 130 conflicts with the first
        // that gave 120.
        if (one.changes->size != base.size()) {
            if (!sizeSetter) {
                sizeSetter = i;
                size = one.changes->size;
            } else if (one.changes->size != size) {
                TConflict& conflict = outcome.conflicts.emplace_back();
                conflict.kind = TConflict::TKind::Size;
                conflict.first = *sizeSetter;
                conflict.second = i;
                conflict.firstSize = size;
                conflict.secondSize = one.changes->size;
            }
        }
    }
    const bool sizeConflict = std::any_of(outcome.conflicts.begin(), outcome.conflicts.end(),
                                          [](const TConflict& c) { return c.kind == TConflict::TKind::Size; });
    // With two sizes in dispute there is no single end to test for cut-off changes, so Result is
    // not asked.
    if (!sizeConflict) {
        // Runs even when a patch was refused, for the conflicts it adds; its file is then dropped.
        // The 0 for a missing sizeSetter is never reported: all sizes then equal the base's, and
        // no run reaches past it.
        std::optional<TBytes> result = merge.Result(std::move(image), size, sizeSetter.value_or(0), outcome.conflicts);
        if (allApplied) outcome.result = std::move(result);
    }
    return outcome;
}

// Each patch sees the file the ones before it left, so there is nothing to merge and conflicts
// stay empty. An empty current means that a patch was refused, and it stays empty from there on.
TStackOutcome InOrder(TBytes base, const std::vector<TPatchInput>& patches, const std::vector<TPatchFormat>& formats,
                      bool ignoreChecksum) {
    TStackOutcome outcome;
    std::optional<TBytes> current = std::move(base);
    for (std::size_t i = 0; i < patches.size(); ++i) {
        TAppliedPatch& applied = outcome.patches.emplace_back(TAppliedPatch{patches[i].name, formats[i], {}, {}, {}});
        if (!current) {
            // BPS patches need no second reading here, as StackPatches has already read their
            // headers.
            applied.base.status = TBaseCheck::TStatus::NotReached;
            // Still read through, so a broken patch is named whatever came before.
            if (formats[i] == TPatchFormat::Ips) Named(patches[i], [&] { return patch::ReadIpsRecords(patches[i].bytes); });
            continue;
        }
        // Made anew in each round, since the patch before may have changed the file and with it
        // the sums.
        TLazySums sums(*current);
        TOneResult one =
            Named(patches[i], [&] { return ApplyOne(patches[i], formats[i], *current, sums, ignoreChecksum); });
        applied.base = one.base;
        if (one.changes) {
            // Must come before ApplyChanges, which overwrites the old values that the effect
            // records as from.
            applied.effect = EffectOf(*current, *one.changes);
            // The result in place of the file before: no copy of it.
            ApplyChanges(*current, *one.changes);
        } else {
            current.reset();
        }
    }
    outcome.result = std::move(current);
    return outcome;
}

}  // namespace

// When tooShort is set the check was never run, so it has nothing to say.
text::TMessage TJudgement::Doubts() const { return tooShort ? *tooShort : check.DoubtsText(); }

TJudgement JudgeResult(std::span<const std::uint8_t> image, const std::string& shownName) {
    TJudgement judgement;
    // The result's own length, whatever name it is shown under: a preview's
    // result is no file yet, and its base is not what is too short.
    if (image.size() < roster::MinimumRomSize) {
        judgement.tooShort = text::TMessage(
            ZEMBRIT_TEXT("Patches", "it is %1 bytes long, too short for the records, which need %2"),
            {text::TMessage::Number(static_cast<long long>(image.size())), text::TMessage::Number(roster::MinimumRomSize)});
        return judgement;
    }
    judgement.check = roster::CheckRom(roster::RomContentsOfImage(image), shownName);
    return judgement;
}

// The length is compared first, so an empty or very short patch ends in the exception and not in a
// read past its end.
TPatchFormat FormatOf(std::span<const std::uint8_t> patch) {
    const auto startsWith = [&](std::string_view magic) {
        return patch.size() >= magic.size() && std::equal(magic.begin(), magic.end(), patch.begin());
    };
    if (startsWith("PATCH")) return TPatchFormat::Ips;
    if (startsWith("BPS1")) return TPatchFormat::Bps;
    throw EPatchError("neither an IPS nor a BPS patch");
}

std::vector<std::string> NotesLines(std::string_view notes) {
    constexpr std::size_t MostLines = 40;
    constexpr std::size_t LongestLine = 200;
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The equal sign lets text that ends in a line break yield a last, empty line, which is
    // trimmed below. At the last line end is notes.size(), so start passes it and the loop stops.
    while (start <= notes.size()) {
        const std::size_t end = std::min(notes.find('\n', start), notes.size());
        std::string_view line = notes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Reached only when a 41st line exists, so exactly 40 lines get no ellipsis.
        if (lines.size() == MostLines) {
            lines.push_back("\u2026");
            break;
        }
        lines.push_back(table::Visible(line, LongestLine));
        start = end + 1;
    }
    // Blank lines at the ends say nothing.
    while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos) {
        lines.pop_back();
    }
    while (!lines.empty() && lines.front().find_first_not_of(' ') == std::string::npos) {
        lines.erase(lines.begin());
    }
    return lines;
}

TStackOutcome StackPatches(TBytes base, const std::vector<TPatchInput>& patches,
                           const TStackOptions& options, const std::string& resultName) {
    if (patches.size() > MaxPatches) {
        throw EPatchError("at most " + std::to_string(MaxPatches) + " patches apply at once");
    }
    // A BPS patch's own checksum is checked before any patch is applied.
    std::vector<TPatchFormat> formats;
    // Kept in step with patches, one entry each and empty for IPS, so that the index alone matches
    // them to the outcome.
    std::vector<std::string> notes;
    for (const TPatchInput& patch : patches) {
        formats.push_back(Named(patch, [&] { return FormatOf(patch.bytes); }));
        notes.emplace_back();
        if (formats.back() == TPatchFormat::Bps) {
            const patch::TBpsHeader header = Named(patch, [&] { return patch::ReadBpsHeader(patch.bytes); });
            notes.back() = std::string(patch::BpsMetadata(patch.bytes, header));
        }
    }
    // The base's stats, kept before the base becomes the result.
    std::vector<std::uint8_t> baseStats;
    // For a base without readable records baseStats stays empty, and the comparison at the end
    // then runs over no cells.
    if (RecordsReadable(base)) {
        for (int cell = 0; cell < roster::CellCount; ++cell) {
            baseStats.push_back(base[CellOffset(cell)]);
        }
    }
    // base is given away here and must not be read below. With no patches at all, either way
    // returns it unchanged as the result.
    TStackOutcome outcome = options.inOrder ? InOrder(std::move(base), patches, formats, options.ignoreChecksum)
                                            : Merged(std::move(base), patches, formats, options.ignoreChecksum);
    for (std::size_t i = 0; i < outcome.patches.size() && i < notes.size(); ++i) {
        outcome.patches[i].notes = std::move(notes[i]);
    }
    if (outcome.result) {
        outcome.judgement = JudgeResult(*outcome.result, resultName);
        for (int cell = 0; cell < static_cast<int>(baseStats.size()); ++cell) {
            const std::uint8_t from = baseStats[static_cast<std::size_t>(cell)];
            const std::uint64_t offset = CellOffset(cell);
            // The result may be shorter than the base, so the offset is tested before the byte is
            // read.
            if (offset >= outcome.result->size()) {
                outcome.resultStats.push_back({cell, from, 0, true});
            } else if ((*outcome.result)[offset] != from) {
                outcome.resultStats.push_back({cell, from, (*outcome.result)[offset], false});
            }
        }
    }
    return outcome;
}

}  // namespace patch_stack
