/*
 * Creates, reads and applies BPS patches. Creation encodes the edited bytes twice, once by
 * position and once with an index of blocks, keeps the shorter action stream and closes it with
 * three checksums. Applying goes the other way: ReadBpsHeader checks the patch and finds where its
 * parts lie, then TBpsActionReader decodes and bounds-checks one action at a time while ApplyBps
 * writes the output. Writer and reader each keep a source and a target cursor, and these must move
 * identically, because copy offsets are stored relative to them.
 */
#include "patch/bps.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "patch/crc32.h"

namespace patch {
namespace {

constexpr std::string_view Magic = "BPS1";
// Three 32-bit checksums: source, target and patch.
constexpr std::size_t FooterSize = 12;
// The values are the format's own: they fill the two lowest bits of each action's number, so they
// can't be renumbered.
enum : std::uint64_t { SourceRead = 0, TargetRead = 1, SourceCopy = 2, TargetCopy = 3 };
// A stretch of unchanged bytes shorter than this is cheaper sent as literal
// bytes than as a source-read action between two target-reads.
constexpr std::size_t MinSourceRun = 4;

void AppendLittleEndian32(TBytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// Packs length and kind into one number: a source-read of 5 bytes becomes (5 - 1) << 2 | 0 = 16.
// Since length - 1 is stored, length must be at least 1; zero would wrap to a huge number.
void AppendAction(TBytes& out, std::uint64_t kind, std::size_t length) {
    AppendBpsNumber(out, ((static_cast<std::uint64_t>(length) - 1) << 2) | kind);
}

// Moves cursor by the signed distance encoded at bytes[at] (magnitude shifted
// left, sign in the lowest bit). A distance that takes it below 0 or past
// limit leaves the file, however large: false.
bool MoveBpsCursor(std::span<const std::uint8_t> bytes, std::size_t& at, std::uint64_t& cursor,
                   std::uint64_t limit) {
    // at moves past the number even when the result is false, while cursor changes only on
    // success.
    const std::uint64_t encoded = ReadBpsNumber(bytes, at);
    const std::uint64_t distance = encoded >> 1;
    if (encoded & 1) {
        if (distance > cursor) return false;
        cursor -= distance;
    } else {
        // Comparing with the room left, rather than adding first, keeps a huge distance from
        // wrapping around and passing the check.
        if (cursor > limit || distance > limit - cursor) return false;
        cursor += distance;
    }
    return true;
}

}  // namespace

// 300 shows the steps: its low 7 bits are 44, written as 2C; 300 >> 7 is 2, less one is 1, written
// with the end bit as 81. Zero still takes one byte, 80.
void AppendBpsNumber(TBytes& out, std::uint64_t value) {
    for (;;) {
        const std::uint8_t low = value & 0x7F;
        value >>= 7;
        if (value == 0) {
            out.push_back(0x80 | low);
            return;
        }
        out.push_back(low);
        --value;
    }
}

std::uint64_t ReadBpsNumber(std::span<const std::uint8_t> bytes, std::size_t& at) {
    std::uint64_t value = 0;
    std::uint64_t shift = 1;
    for (int count = 0;; ++count) {
        if (at >= bytes.size()) {
            throw EPatchError("the BPS patch is cut short");
        }
        // A number that ends within nine bytes stays below 2^64 even with the added shifts, so no
        // returned value has wrapped. A tenth byte is refused before it is read.
        if (count >= 9) {
            throw EPatchError("the BPS patch holds a number too large");
        }
        const std::uint8_t byte = bytes[at++];
        value += (byte & 0x7F) * shift;
        if (byte & 0x80) {
            return value;
        }
        shift <<= 7;
        // Gives back the one the writer subtracted, at this byte's weight: 2C 81 reads as 44, plus
        // 128, plus 1 * 128, which is 300.
        value += shift;
    }
}

namespace {

// Source-read and target-read only, comparing byte i with byte i: the
// smallest patch for same-length files with scattered edits, and fast.
void AppendLinearActions(TBytes& patch, std::span<const std::uint8_t> original,
                         std::span<const std::uint8_t> edited) {
    // Bytes past the original's end never count as unchanged, so an edited file that has grown
    // gets its tail as literals.
    auto same = [&](std::size_t i) { return i < original.size() && original[i] == edited[i]; };
    std::size_t at = 0;
    while (at < edited.size()) {
        std::size_t run = 0;
        while (at + run < edited.size() && same(at + run)) {
            ++run;
        }
        // A short run is still worth a source-read at the very start or the very end, where it
        // doesn't split one literal stretch into two. Elsewhere it falls through and joins the
        // literals.
        if (run > 0 && (run >= MinSourceRun || at + run == edited.size() || at == 0)) {
            AppendAction(patch, SourceRead, run);
            at += run;
            continue;
        }
        // Literal bytes up to the next unchanged stretch worth a source-read.
        std::size_t end = at;
        while (end < edited.size()) {
            std::size_t unchanged = 0;
            while (end + unchanged < edited.size() && same(end + unchanged)) {
                ++unchanged;
            }
            if (unchanged >= MinSourceRun || (unchanged > 0 && end + unchanged == edited.size())) {
                break;
            }
            // Steps over a short unchanged stretch as a whole. With edits at 10 and 14 and bytes
            // 11 to 13 unchanged, the run of 3 is below MinSourceRun, so a single target-read
            // carries all five bytes. end moves at least once, so the action is never empty.
            end += unchanged == 0 ? 1 : unchanged;
        }
        AppendAction(patch, TargetRead, end - at);
        patch.insert(patch.end(), edited.begin() + static_cast<std::ptrdiff_t>(at),
                     edited.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
}

// Blocks of this many bytes are indexed; a match of twice as many is always found.
constexpr std::size_t BlockSize = 16;
// A copy costs an action and an offset; shorter matches go as literal bytes.
constexpr std::size_t MinCopy = 12;

// Reads 16 bytes from block, so callers must check that many remain. The final shift folds high
// bits into the low ones, which choose the slot.
std::uint64_t BlockHash(const std::uint8_t* block) {
    std::uint64_t low = 0, high = 0;
    std::memcpy(&low, block, 8);
    std::memcpy(&high, block + 8, 8);
    const std::uint64_t mixed = (low * 0x9E3779B97F4A7C15ull) ^ (high * 0xC2B2AE3D27D4EB4Full);
    return mixed ^ (mixed >> 31);
}

// Positions of blocks by hash, one per bucket (0 = empty, else position + 1).
// A bit filter eight times as large as the block count answers most misses
// from cache, which is what keeps unrelated files fast.
class TBlockIndex {
public:
    explicit TBlockIndex(std::size_t blocks) {
        // The slot count is a power of two so that a mask can pick the slot, and at least twice
        // the block count to keep collisions down. 3000 blocks need 6000 slots and get 8192.
        std::size_t size = 1024;
        while (size < 2 * blocks) size <<= 1;
        slots_.assign(size, 0);
        filter_.assign(size / 16 + 1, 0);  // 4 bits per slot, 8 per block
    }
    void Add(std::uint64_t hash, std::size_t at) {
        // A later block replaces an earlier one in the same slot, so the newest position wins.
        // Zero marks an empty slot, hence the + 1, and at + 1 must fit in 32 bits.
        slots_[hash & (slots_.size() - 1)] = static_cast<std::uint32_t>(at + 1);
        const std::uint64_t bit = FilterBit(hash);
        filter_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
    // A position whose block may have this hash, or none.
    std::optional<std::size_t> Find(std::uint64_t hash) const {
        const std::uint64_t bit = FilterBit(hash);
        // A clear bit proves the hash was never added. A set bit proves nothing, as other hashes
        // share it, and the slot may hold another block: callers must compare the bytes
        // themselves.
        if ((filter_[bit / 64] >> (bit % 64) & 1) == 0) return std::nullopt;
        const std::uint32_t slot = slots_[hash & (slots_.size() - 1)];
        if (slot == 0) return std::nullopt;
        return slot - 1;
    }

private:
    std::uint64_t FilterBit(std::uint64_t hash) const {
        // Uses the upper half of the hash, while slots use the lowest bits, so two hashes that
        // share a slot usually differ here.
        return (hash >> 32) % (filter_.size() * 64);
    }

    std::vector<std::uint32_t> slots_;
    std::vector<std::uint64_t> filter_;
};

// Both positions may lie in the same span and overlap: comparing a file with itself one byte back
// measures a run of equal bytes.
std::size_t CommonLength(std::span<const std::uint8_t> a, std::size_t from,
                         std::span<const std::uint8_t> b, std::size_t at) {
    std::size_t length = 0;
    while (from + length < a.size() && at + length < b.size() &&
           a[from + length] == b[at + length]) {
        ++length;
    }
    return length;
}

// The inverse of MoveBpsCursor: going from 100 back to 60 is -40, stored as 40 << 1 | 1 = 81.
void AppendOffset(TBytes& patch, std::int64_t offset) {
    const auto magnitude = static_cast<std::uint64_t>(offset < 0 ? -offset : offset);
    AppendBpsNumber(patch, magnitude << 1 | (offset < 0 ? 1 : 0));
}

// All four actions: data found anywhere in the source (source-copy), earlier
// in the target (target-copy, runs of one byte included) or at the same
// place (source-read), and literal bytes for the rest.
void AppendMatchedActions(TBytes& patch, std::span<const std::uint8_t> original,
                          std::span<const std::uint8_t> edited) {
    TBlockIndex sourceBlocks(original.size() / BlockSize + 1);
    // Only whole blocks at multiples of 16 are indexed, while the search below hashes at every
    // position it tries. That finds data moved by any distance without indexing each byte.
    for (std::size_t at = 0; at + BlockSize <= original.size(); at += BlockSize) {
        sourceBlocks.Add(BlockHash(original.data() + at), at);
    }
    TBlockIndex targetBlocks(edited.size() / BlockSize + 1);
    std::size_t indexedUpTo = 0;  // target blocks before this are in targetBlocks

    // Mirror the reader's cursors: each stands at the end of the last copy of its kind, and
    // source-reads and target-reads leave both alone.
    std::int64_t sourceCursor = 0, targetCursor = 0;
    std::size_t literal = 0, at = 0;
    // Literals wait in [literal, at) and must be written before any other action, as the reader
    // fills the target strictly in order. The callers that go on then set literal to the new
    // position.
    const auto flushLiteral = [&](std::size_t end) {
        if (end > literal) {
            AppendAction(patch, TargetRead, end - literal);
            patch.insert(patch.end(), edited.begin() + static_cast<std::ptrdiff_t>(literal),
                         edited.begin() + static_cast<std::ptrdiff_t>(end));
        }
    };
    while (at < edited.size()) {
        // Indexes only blocks that lie wholly before at, since a target-copy may start only in
        // bytes already written.
        while (indexedUpTo + BlockSize <= at) {
            targetBlocks.Add(BlockHash(edited.data() + indexedUpTo), indexedUpTo);
            indexedUpTo += BlockSize;
        }
        const std::size_t same = at < original.size() ? CommonLength(original, at, edited, at) : 0;
        // A source-read is taken at once, even where a copy might run longer, because it needs no
        // offset.
        if (same >= MinSourceRun || (same > 0 && at + same == edited.size())) {
            flushLiteral(at);
            AppendAction(patch, SourceRead, same);
            at += same;
            literal = at;
            continue;
        }
        // The longest copy found from here: from the source, or from the
        // target written so far (the byte before, for a run).
        std::size_t bestLength = 0, bestFrom = 0;
        bool fromSource = false;
        const auto consider = [&](std::span<const std::uint8_t> data, std::size_t from,
                                  bool source) {
            const std::size_t length = CommonLength(data, from, edited, at);
            // On equal lengths the first candidate stays, so the source is preferred over the
            // target.
            if (length > bestLength) {
                bestLength = length;
                bestFrom = from;
                fromSource = source;
            }
        };
        if (at + BlockSize <= edited.size()) {
            const std::uint64_t hash = BlockHash(edited.data() + at);
            if (const auto from = sourceBlocks.Find(hash)) consider(original, *from, true);
            if (const auto from = targetBlocks.Find(hash); from && *from < at)
                consider(edited, *from, false);
        }
        // Catches runs of one byte. For 20 equal bytes not found in the source, the first goes out
        // as a literal and a target-copy from position 0 makes the other 19, reading bytes it has
        // just written.
        if (at > 0) consider(edited, at - 1, false);
        if (bestLength < MinCopy) {
            ++at;
            continue;
        }
        // Grow the copy backwards over the literal bytes just before it.
        const std::span<const std::uint8_t> data = fromSource ? original : edited;
        // An indexed block may start in the middle of a match, so the copy is extended to the
        // left. It stops at literal, because everything before that has already been written as
        // actions.
        while (at > literal && bestFrom > 0 && data[bestFrom - 1] == edited[at - 1]) {
            --at;
            --bestFrom;
            ++bestLength;
        }
        flushLiteral(at);
        AppendAction(patch, fromSource ? SourceCopy : TargetCopy, bestLength);
        std::int64_t& cursor = fromSource ? sourceCursor : targetCursor;
        AppendOffset(patch, static_cast<std::int64_t>(bestFrom) - cursor);
        // The reader's cursor ends past the copied bytes, so a copy that carries straight on from
        // here has offset 0.
        cursor = static_cast<std::int64_t>(bestFrom + bestLength);
        at += bestLength;
        literal = at;
    }
    flushLiteral(edited.size());
}

}  // namespace

TBytes CreateBps(std::span<const std::uint8_t> original, std::span<const std::uint8_t> edited, std::string_view notes) {
    TBytes patch(Magic.begin(), Magic.end());
    AppendBpsNumber(patch, original.size());
    AppendBpsNumber(patch, edited.size());
    AppendBpsNumber(patch, notes.size());
    patch.insert(patch.end(), notes.begin(), notes.end());

    // Both ways; the smaller patch wins.
    TBytes linear, matched;
    AppendLinearActions(linear, original, edited);
    AppendMatchedActions(matched, original, edited);
    // On a tie the linear actions are used.
    const TBytes& actions = matched.size() < linear.size() ? matched : linear;
    patch.insert(patch.end(), actions.begin(), actions.end());
    AppendLittleEndian32(patch, Crc32(original));
    AppendLittleEndian32(patch, Crc32(edited));
    // The checksum is computed before its own four bytes are appended, so it covers everything
    // before them, the other two checksums included.
    AppendLittleEndian32(patch, Crc32(patch));
    return patch;
}

TBpsHeader ReadBpsHeader(std::span<const std::uint8_t> patch) {
    if (patch.size() < Magic.size() || !std::equal(Magic.begin(), Magic.end(), patch.begin())) {
        throw EPatchError("not a BPS patch");
    }
    // The smallest patch has three one-byte sizes: 4 + 3 + 12 = 19 bytes. This also keeps the
    // subtractions below from wrapping.
    if (patch.size() < Magic.size() + 3 + FooterSize) {
        throw EPatchError("the BPS patch is cut short");
    }
    const std::size_t footer = patch.size() - FooterSize;
    if (Crc32(patch.first(patch.size() - 4)) != LittleEndian32(patch, patch.size() - 4)) {
        throw EPatchError("the BPS patch is corrupt or cut short (its own CRC32 does not match)");
    }
    // Leaves the footer out, so that a damaged number can't run on into the checksums.
    const auto body = patch.first(footer);
    std::size_t at = Magic.size();
    TBpsHeader header;
    header.sourceSize = ReadBpsNumber(body, at);
    header.targetSize = ReadBpsNumber(body, at);
    const std::uint64_t metadataSize = ReadBpsNumber(body, at);
    // Checked here because ApplyBps allocates this many bytes before it reads an action.
    if (header.targetSize > MaxImageSize) {
        throw EPatchError("the BPS patch declares an impossibly large result");
    }
    // at never passes the body's end, so the subtraction can't wrap, whereas at + metadataSize
    // could.
    if (metadataSize > body.size() - at) {
        throw EPatchError("the BPS patch is cut short");
    }
    header.metadataStart = at;
    header.metadataSize = static_cast<std::size_t>(metadataSize);
    header.actionsStart = at + static_cast<std::size_t>(metadataSize);
    header.sourceCrc = LittleEndian32(patch, footer);
    header.targetCrc = LittleEndian32(patch, footer + 4);
    return header;
}

// A view into patch, valid only as long as those bytes are. The header must come from the same
// patch.
std::string_view BpsMetadata(std::span<const std::uint8_t> patch, const TBpsHeader& header) {
    return {reinterpret_cast<const char*>(patch.data()) + header.metadataStart, header.metadataSize};
}

namespace detail {

// Expects a header that ReadBpsHeader returned for this patch: the size subtraction and the
// starting position rely on its checks. Only a view is kept, so the patch must outlive the reader.
TBpsActionReader::TBpsActionReader(std::span<const std::uint8_t> patch, const TBpsHeader& header,
                                   std::uint64_t sourceSize, bool checked)
    : body_(patch.first(patch.size() - FooterSize)),
      at_(header.actionsStart),
      targetSize_(header.targetSize),
      sourceSize_(sourceSize),
      checked_(checked) {}

bool TBpsActionReader::Next(TBpsAction& action) {
    const auto corrupt = [] { return EPatchError("the BPS patch is corrupt"); };
    // Only a source the patch was not made for is too short for it.
    const auto beyondSource = [&] {
        return checked_ ? corrupt() : EPatchError("the BPS patch reads beyond the end of this ROM");
    };
    // Actions have no end marker; they stop where the footer begins, and by then must have filled
    // the target exactly.
    if (at_ >= body_.size()) {
        if (written_ != targetSize_) {
            throw EPatchError("the BPS patch is corrupt (its result does not match its target CRC32)");
        }
        return false;
    }
    const std::uint64_t code = ReadBpsNumber(body_, at_);
    action.length = (code >> 2) + 1;
    action.bytes = {};
    // Keeps written_ at or below targetSize_, so this subtraction never wraps and ApplyBps never
    // writes past its buffer.
    if (action.length > targetSize_ - written_) throw corrupt();
    switch (code & 3) {
        case SourceRead:
            action.kind = TBpsAction::TKind::SourceRead;
            action.from = written_;
            if (written_ + action.length > sourceSize_) throw beyondSource();
            break;
        case TargetRead:
            action.kind = TBpsAction::TKind::TargetRead;
            if (action.length > body_.size() - at_) throw EPatchError("the BPS patch is cut short");
            action.bytes = body_.subspan(at_, static_cast<std::size_t>(action.length));
            at_ += static_cast<std::size_t>(action.length);
            break;
        case SourceCopy:
            action.kind = TBpsAction::TKind::SourceCopy;
            // The cursor is moved first and the length is then measured from its new place. A
            // successful move leaves it within the source, so the subtraction holds.
            if (!MoveBpsCursor(body_, at_, sourceCursor_, sourceSize_) || action.length > sourceSize_ - sourceCursor_) {
                throw beyondSource();
            }
            action.from = sourceCursor_;
            sourceCursor_ += action.length;
            break;
        default:
            action.kind = TBpsAction::TKind::TargetCopy;
            // May overlap what it writes, byte by byte, but must start in what is written.
            if (!MoveBpsCursor(body_, at_, targetCursor_, written_) || targetCursor_ >= written_) throw corrupt();
            action.from = targetCursor_;
            targetCursor_ += action.length;
            break;
    }
    written_ += action.length;
    return true;
}

}  // namespace detail

TBytes ApplyBps(std::span<const std::uint8_t> patch, std::span<const std::uint8_t> rom, TBaseChecks checks) {
    const TBpsHeader header = ReadBpsHeader(patch);
    // Skipped also drops the size comparison, so rom may be shorter than the patch expects. The
    // reader then gets rom's real size and refuses actions that go past it.
    const bool checked = checks != TBaseChecks::Skipped;
    if (checks == TBaseChecks::Required && Crc32(rom) != header.sourceCrc) {
        throw EPatchError(
            std::string("the BPS patch was made for another ROM: its source CRC32 is ") + "0x" +
            FormatCrc32(header.sourceCrc) + ", this ROM's is " + "0x" + FormatCrc32(Crc32(rom)));
    }
    if (checked && header.sourceSize != rom.size()) {
        throw EPatchError("the BPS patch was made for a ROM of " + std::to_string(header.sourceSize) +
                          " bytes, this one has " + std::to_string(rom.size()));
    }
    TBytes out(static_cast<std::size_t>(header.targetSize));
    using TKind = TBpsAction::TKind;
    // written is the target's length before this action, which is the offset it writes to.
    ForEachBpsAction(patch, header, rom.size(), checked, [&](const TBpsAction& action, std::uint64_t written) {
        const auto to = out.begin() + static_cast<std::ptrdiff_t>(written);
        const auto length = static_cast<std::ptrdiff_t>(action.length);
        switch (action.kind) {
            case TKind::SourceRead:
            case TKind::SourceCopy:
                std::copy_n(rom.begin() + static_cast<std::ptrdiff_t>(action.from), length, to);
                break;
            case TKind::TargetRead:
                std::copy(action.bytes.begin(), action.bytes.end(), to);
                break;
            case TKind::TargetCopy:
                // Must go forward one byte at a time: with from 0, written 1 and length 19, each
                // byte read is the one stored just before. A block copy could read bytes not yet
                // written.
                for (std::uint64_t i = 0; i < action.length; ++i) {
                    out[written + i] = out[action.from + i];
                }
                break;
        }
    });
    // Another base gives another result: its checksum cannot match.
    if (checked && Crc32(out) != header.targetCrc) {
        throw EPatchError("the BPS patch is corrupt (its result does not match its target CRC32)");
    }
    return out;
}

}  // namespace patch
