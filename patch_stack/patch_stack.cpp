#include "patch_stack/patch_stack.h"

#include <algorithm>
#include <tuple>
#include <limits>
#include <string_view>

#include "patch/bps.h"
#include "patch/ips.h"
#include "roster/ines_header.h"

namespace patch_stack {
namespace {

using patch::EPatchError;

// Which patch first changed each byte is kept in 16 bits.
constexpr std::size_t MaxPatches = 1000;

struct TOneResult {
    TBaseCheck base;
    std::optional<TBytes> bytes;
};

// The base's sums, worked out once for all the patches that need them.
class TLazySums {
public:
    explicit TLazySums(std::span<const std::uint8_t> base) : base_(base) {}
    const TBaseSums& Get() {
        if (!sums_) sums_ = SumsOf(base_);
        return *sums_;
    }

private:
    std::span<const std::uint8_t> base_;
    std::optional<TBaseSums> sums_;
};

TOneResult ApplyOne(const TPatchInput& patch, TPatchFormat format, std::span<const std::uint8_t> base,
                    TLazySums& sums, bool ignoreChecksum) {
    if (format == TPatchFormat::Ips) {
        return {{}, patch::ApplyIps(patch.bytes, base)};
    }
    TOneResult one{CheckBase(patch::ReadBpsHeader(patch.bytes), sums.Get(), ignoreChecksum), std::nullopt};
    using enum TBaseCheck::TStatus;
    using patch::TBaseChecks;
    switch (one.base.status) {
        case Matches:
            one.bytes = patch::ApplyBps(patch.bytes, base, TBaseChecks::TargetOnly);
            break;
        case MatchesWithoutHeader: {
            const auto header = base.first(roster::InesHeaderSize);
            TBytes data = patch::ApplyBps(patch.bytes, base.subspan(roster::InesHeaderSize), TBaseChecks::TargetOnly);
            data.insert(data.begin(), header.begin(), header.end());
            one.bytes = std::move(data);
            break;
        }
        case MismatchIgnored:
            one.bytes = patch::ApplyBps(patch.bytes, base, TBaseChecks::Skipped);
            break;
        default:
            break;
    }
    return one;
}

// A failure of the patch's own, with its name before it.
template <typename Step>
auto Named(const TPatchInput& patch, Step step) {
    try {
        return step();
    } catch (const EPatchError& error) {
        throw EPatchError(patch.name + ": " + error.what());
    }
}

// The merged bytes and, for each, which patch changed it first.
class TMerge {
public:
    TMerge(std::span<const std::uint8_t> base, bool named) : base_(base), merged_(base.begin(), base.end()),
                                                              owner_(base.size(), 0), named_(named) {}

    void Add(std::size_t patch, std::span<const std::uint8_t> result, std::vector<TConflict>& conflicts) {
        if (result.size() > merged_.size()) {
            merged_.resize(result.size(), 0);
            owner_.resize(result.size(), 0);
        }
        const std::size_t shared = std::min(base_.size(), result.size());
        auto from = base_.begin();
        auto to = result.begin();
        for (;;) {
            std::tie(from, to) = std::mismatch(from, base_.begin() + static_cast<std::ptrdiff_t>(shared), to);
            const auto offset = static_cast<std::size_t>(from - base_.begin());
            if (offset >= shared) break;
            Take(patch, offset, *to, conflicts);
            ++from;
            ++to;
        }
        for (std::size_t offset = base_.size(); offset < result.size(); ++offset) {
            Take(patch, offset, result[offset], conflicts);
        }
    }

    // The merged file at size; a byte changed at or past it is cut off by
    // sizeSetter, and conflicts.
    std::optional<TBytes> Result(std::uint64_t size, std::size_t sizeSetter, std::vector<TConflict>& conflicts) {
        for (std::size_t offset = static_cast<std::size_t>(size); offset < owner_.size(); ++offset) {
            if (owner_[offset] == 0) continue;
            const std::size_t other = owner_[offset] - 1U;
            const bool same = std::ranges::any_of(conflicts, [&](const TConflict& c) {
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
        if (!conflicts.empty()) return std::nullopt;
        merged_.resize(static_cast<std::size_t>(size));
        return std::move(merged_);
    }

private:
    void Take(std::size_t patch, std::size_t offset, std::uint8_t value, std::vector<TConflict>& conflicts) {
        if (owner_[offset] == 0) {
            owner_[offset] = static_cast<std::uint16_t>(patch + 1);
            merged_[offset] = value;
            return;
        }
        if (merged_[offset] == value) return;
        const std::size_t first = owner_[offset] - 1U;
        const std::optional<int> cell = named_ ? CellAt(offset) : std::nullopt;
        if (!cell && !conflicts.empty()) {
            TConflict& last = conflicts.back();
            if (last.kind == TConflict::TKind::Bytes && !last.cell && last.first == first && last.second == patch &&
                last.offset + last.length == offset) {
                ++last.length;
                return;
            }
        }
        conflicts.push_back({.kind = TConflict::TKind::Bytes, .first = first, .second = patch, .offset = offset,
                             .cell = cell, .firstValue = merged_[offset], .secondValue = value});
    }

    std::span<const std::uint8_t> base_;
    TBytes merged_;
    std::vector<std::uint16_t> owner_;
    bool named_;
};

TStackOutcome Merged(std::span<const std::uint8_t> base, const std::vector<TPatchInput>& patches,
                     const std::vector<TPatchFormat>& formats, bool ignoreChecksum) {
    TStackOutcome outcome;
    TMerge merge(base, RecordsReadable(base));
    TLazySums sums(base);
    std::optional<std::size_t> sizeSetter;
    std::uint64_t size = base.size();
    bool allApplied = true;
    for (std::size_t i = 0; i < patches.size(); ++i) {
        TOneResult one =
            Named(patches[i], [&] { return ApplyOne(patches[i], formats[i], base, sums, ignoreChecksum); });
        TAppliedPatch& applied = outcome.patches.emplace_back(TAppliedPatch{patches[i].name, formats[i], one.base, {}});
        if (!one.bytes) {
            allApplied = false;
            continue;
        }
        applied.effect = EffectOf(base, *one.bytes);
        merge.Add(i, *one.bytes, outcome.conflicts);
        if (one.bytes->size() != base.size()) {
            if (!sizeSetter) {
                sizeSetter = i;
                size = one.bytes->size();
            } else if (one.bytes->size() != size) {
                TConflict& conflict = outcome.conflicts.emplace_back();
                conflict.kind = TConflict::TKind::Size;
                conflict.first = *sizeSetter;
                conflict.second = i;
                conflict.firstSize = size;
                conflict.secondSize = one.bytes->size();
            }
        }
    }
    const bool sizeConflict = std::ranges::any_of(
        outcome.conflicts, [](const TConflict& c) { return c.kind == TConflict::TKind::Size; });
    if (!sizeConflict) {
        std::optional<TBytes> result = merge.Result(size, sizeSetter.value_or(0), outcome.conflicts);
        if (allApplied) outcome.result = std::move(result);
    }
    return outcome;
}

TStackOutcome InOrder(std::span<const std::uint8_t> base, const std::vector<TPatchInput>& patches,
                      const std::vector<TPatchFormat>& formats, bool ignoreChecksum) {
    TStackOutcome outcome;
    std::optional<TBytes> current = TBytes(base.begin(), base.end());
    for (std::size_t i = 0; i < patches.size(); ++i) {
        TAppliedPatch& applied = outcome.patches.emplace_back(TAppliedPatch{patches[i].name, formats[i], {}, {}});
        if (!current) {
            applied.base.status = TBaseCheck::TStatus::NotReached;
            // Still read through, so a broken patch is named whatever came before.
            if (formats[i] == TPatchFormat::Ips) Named(patches[i], [&] { return patch::ApplyIps(patches[i].bytes, base); });
            continue;
        }
        TLazySums sums(*current);
        TOneResult one =
            Named(patches[i], [&] { return ApplyOne(patches[i], formats[i], *current, sums, ignoreChecksum); });
        applied.base = one.base;
        if (one.bytes) {
            applied.effect = EffectOf(*current, *one.bytes);
        }
        current = std::move(one.bytes);
    }
    outcome.result = std::move(current);
    return outcome;
}

}  // namespace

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

TPatchFormat FormatOf(std::span<const std::uint8_t> patch) {
    const auto startsWith = [&](std::string_view magic) {
        return patch.size() >= magic.size() && std::equal(magic.begin(), magic.end(), patch.begin());
    };
    if (startsWith("PATCH")) return TPatchFormat::Ips;
    if (startsWith("BPS1")) return TPatchFormat::Bps;
    throw EPatchError("neither an IPS nor a BPS patch");
}

TStackOutcome StackPatches(std::span<const std::uint8_t> base, const std::vector<TPatchInput>& patches,
                           const TStackOptions& options, const std::string& resultName) {
    if (patches.size() > MaxPatches) {
        throw EPatchError("at most " + std::to_string(MaxPatches) + " patches apply at once");
    }
    // A BPS patch's own checksum is checked before any patch is applied.
    std::vector<TPatchFormat> formats;
    for (const TPatchInput& patch : patches) {
        formats.push_back(Named(patch, [&] { return FormatOf(patch.bytes); }));
        if (formats.back() == TPatchFormat::Bps) {
            Named(patch, [&] { return patch::ReadBpsHeader(patch.bytes); });
        }
    }
    TStackOutcome outcome = options.inOrder ? InOrder(base, patches, formats, options.ignoreChecksum)
                                            : Merged(base, patches, formats, options.ignoreChecksum);
    if (outcome.result) {
        outcome.judgement = JudgeResult(*outcome.result, resultName);
    }
    return outcome;
}

}  // namespace patch_stack
