/*
 * Turns a patch, or a pair of images, into the final size plus the runs of bytes that differ from
 * the base, which ApplyChanges can lay over a copy of that base. For IPS and BPS the writes first
 * go into sparse pages holding value + 1, so no patched copy of the file is built. The pages are
 * then walked by ascending offset and compared with the base, and TRunBuilder joins neighbours.
 * Bytes past the base's end are kept even where they are zero.
 */
#include "patch_stack/patch_changes.h"

#include <algorithm>
#include <tuple>

#include "patch_stack/paged_bytes.h"

namespace patch_stack {
namespace {

// Each byte the changes hold, at its offset, joined into runs.
class TRunBuilder {
public:
    explicit TRunBuilder(std::vector<TChangedRun>& runs) : runs_(runs) {}
    // Extends the last run only when offset is the one right after it, so callers add in ascending
    // order: 10, 11, 12, 20 gives a run of three and a run of one.
    void Add(std::uint64_t offset, std::uint8_t value) {
        if (runs_.empty() || runs_.back().offset + runs_.back().bytes.size() != offset) {
            runs_.push_back({offset, {}});
        }
        runs_.back().bytes.push_back(value);
    }

private:
    // The caller's vector, filled in place; it must outlive the builder.
    std::vector<TChangedRun>& runs_;
};

}  // namespace

TPatchChanges ChangesOfIps(std::span<const std::uint8_t> base, const patch::TIpsRecords& patch) {
    // Each byte written, the last write holding: 0 unwritten, else value + 1.
    TPagedArray<std::uint16_t> written;
    std::uint64_t size = base.size();
    constexpr std::size_t PageSize = TPagedArray<std::uint16_t>::PageSize;
    for (const patch::TIpsRecord& record : patch.records) {
        // A page at a time: a record looks up each page it writes once.
        for (std::size_t i = 0; i < record.Size();) {
            const std::uint64_t offset = record.offset + i;
            auto& page = written.PageOf(offset);
            const std::size_t into = static_cast<std::size_t>(offset % PageSize);
            // Stops at the page's end: with 20 bytes left at offset 250 this takes 6, and the next
            // round starts at 256 with 14.
            const std::size_t count = std::min(record.Size() - i, PageSize - into);
            for (std::size_t k = 0; k < count; ++k) {
                page[into + k] = static_cast<std::uint16_t>(record.At(i + k) + 1U);
            }
            i += count;
        }
        // Every record counts towards the size, even one that the truncation below cuts off again,
        // just as ApplyIps grows its output first and cuts it last.
        size = std::max<std::uint64_t>(size, record.offset + record.Size());
    }
    if (patch.truncateTo && *patch.truncateTo < size) {
        size = *patch.truncateTo;
    }
    TPatchChanges changes;
    changes.size = size;
    TRunBuilder runs(changes.runs);
    // Within the base: the bytes written that differ from it.
    const std::uint64_t shared = std::min<std::uint64_t>(base.size(), size);
    for (const auto& [first, page] : written.SortedPages()) {
        if (first >= shared) break;
        const std::uint64_t end = std::min<std::uint64_t>(first + PageSize, shared);
        for (std::uint64_t offset = first; offset < end; ++offset) {
            const std::uint16_t value = (*page)[offset - first];
            // A byte written with the value the base already has is no change and is left out.
            if (value != 0 && value - 1U != base[static_cast<std::size_t>(offset)]) {
                runs.Add(offset, static_cast<std::uint8_t>(value - 1U));
            }
        }
    }
    // Past the base's end: every byte of the grown file.
    for (std::uint64_t offset = base.size(); offset < size;) {
        const auto* page = written.FindPage(offset);
        // The end of offset's page: from 1000 it is 1000 - 232 + 256 = 1024. Only the first round
        // can start inside a page.
        const std::uint64_t end = std::min<std::uint64_t>(offset - offset % PageSize + PageSize, size);
        for (; offset < end; ++offset) {
            const std::uint16_t value = page == nullptr ? 0 : (*page)[offset % PageSize];
            // Gaps that no record wrote read as zero, which is what ApplyIps fills them with.
            runs.Add(offset, value == 0 ? std::uint8_t{0} : static_cast<std::uint8_t>(value - 1U));
        }
    }
    return changes;
}

TPatchChanges ChangesOfBps(std::span<const std::uint8_t> base, std::size_t skip, std::span<const std::uint8_t> patch,
                           const patch::TBpsHeader& header, bool checked, const patch::TStretchCrc& baseCrc) {
    // Action offsets count from the source's start, skip bytes into the base, so skip is added
    // back wherever the base is addressed.
    const std::span<const std::uint8_t> source = base.subspan(skip);
    // Each target byte an action writes other than by reading the source in
    // place: 0 unwritten (the source's byte), else value + 1.
    TPagedArray<std::uint16_t> written;
    constexpr std::size_t PageSize = TPagedArray<std::uint16_t>::PageSize;
    const auto TargetByte = [&](std::uint64_t offset) {
        const auto* page = written.FindPage(offset);
        const std::uint16_t value = page == nullptr ? 0 : (*page)[offset % PageSize];
        return value == 0 ? source[static_cast<std::size_t>(offset)] : static_cast<std::uint8_t>(value - 1U);
    };
    const auto Write = [&](std::uint64_t offset, std::uint8_t value) {
        written.At(offset) = static_cast<std::uint16_t>(value + 1U);
    };
    // The CRC32 of the target so far, carried on action by action in target order, so the result
    // can be checked without being assembled.
    std::uint32_t crc = 0;
    patch::TBytes copied;
    using TKind = patch::TBpsAction::TKind;
    patch::ForEachBpsAction(patch, header, source.size(), checked, [&](const patch::TBpsAction& action, std::uint64_t at) {
        const auto SourceCrc = [&](std::uint64_t from) {
            // Taken from the base's prepared sums, not its bytes: with skip 16, from 100 and
            // length 50 it covers [116, 166).
            return baseCrc.Of(static_cast<std::size_t>(skip + from), static_cast<std::size_t>(skip + from + action.length));
        };
        switch (action.kind) {
            case TKind::SourceRead:
                // Writes nothing: these bytes stay where the base has them, so they cannot be a
                // change, but they still count towards the CRC.
                crc = patch::Crc32Joined(crc, SourceCrc(at), action.length);
                break;
            case TKind::SourceCopy:
                for (std::uint64_t i = 0; i < action.length; ++i) {
                    Write(at + i, source[static_cast<std::size_t>(action.from + i)]);
                }
                crc = patch::Crc32Joined(crc, SourceCrc(action.from), action.length);
                break;
            case TKind::TargetRead:
                for (std::uint64_t i = 0; i < action.length; ++i) Write(at + i, action.bytes[static_cast<std::size_t>(i)]);
                crc = patch::Crc32Continued(crc, action.bytes);
                break;
            case TKind::TargetCopy:
                // Byte by byte: it may read what it has just written.
                copied.clear();
                // With from 9, at 10 and length 4, the byte at 9 is repeated four times, since
                // each read finds the write before it.
                for (std::uint64_t i = 0; i < action.length; ++i) {
                    copied.push_back(TargetByte(action.from + i));
                    Write(at + i, copied.back());
                }
                crc = patch::Crc32Continued(crc, copied);
                break;
        }
    });
    // Only after the last action does crc cover the whole target.
    if (checked && crc != header.targetCrc) {
        throw patch::EPatchError("the BPS patch is corrupt (its result does not match its target CRC32)");
    }
    TPatchChanges changes;
    // The skipped bytes stay in front of the target, so they count towards the size.
    changes.size = skip + header.targetSize;
    TRunBuilder runs(changes.runs);
    // Every byte written that differs from the base's, and past the base's
    // end every byte (only written bytes lie there).
    for (const auto& [first, page] : written.SortedPages()) {
        for (std::size_t i = 0; i < PageSize; ++i) {
            const std::uint16_t value = (*page)[i];
            const std::uint64_t offset = skip + first + i;
            if (value == 0) continue;
            // The length test comes first and keeps the index into base in range.
            if (offset >= base.size() || value - 1U != base[static_cast<std::size_t>(offset)]) {
                runs.Add(offset, static_cast<std::uint8_t>(value - 1U));
            }
        }
    }
    return changes;
}

TPatchChanges ChangesBetween(std::span<const std::uint8_t> base, std::span<const std::uint8_t> result) {
    TPatchChanges changes;
    changes.size = result.size();
    TRunBuilder runs(changes.runs);
    const std::size_t shared = std::min(base.size(), result.size());
    auto from = base.begin();
    auto to = result.begin();
    // Equal stretches are skipped whole: most of a ROM is.
    for (;;) {
        // Only base's range is bounded, at the shorter length; to moves in step with from, so it
        // stays within result too.
        std::tie(from, to) = std::mismatch(from, base.begin() + static_cast<std::ptrdiff_t>(shared), to);
        const auto offset = static_cast<std::uint64_t>(from - base.begin());
        if (offset >= shared) break;
        runs.Add(offset, *to);
        ++from;
        ++to;
    }
    // Does nothing unless result is longer than base.
    for (std::size_t offset = base.size(); offset < result.size(); ++offset) {
        runs.Add(offset, result[offset]);
    }
    return changes;
}

// The image must hold the base the changes were worked out from, as the runs carry only what
// differs. Resizing comes first: it cuts or grows the image so that each run has room to land.
void ApplyChanges(patch::TBytes& image, const TPatchChanges& changes) {
    image.resize(static_cast<std::size_t>(changes.size), 0);
    for (const TChangedRun& run : changes.runs) {
        std::copy(run.bytes.begin(), run.bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(run.offset));
    }
}

}  // namespace patch_stack
