// BPS patches: "BPS1", the source, target and metadata sizes as variable-length
// numbers, the actions, then the little-endian CRC-32s of the source, the
// target and the patch itself (all bytes before that last checksum).
//
// A variable-length number holds 7 bits a byte, least significant first; the
// last byte has its high bit set, and one is subtracted after each shift so
// that every number has exactly one encoding.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "patch/patch_error.h"

namespace patch {

void AppendBpsNumber(TBytes& out, std::uint64_t value);
// Reads a number at at, moving at past it; throws EPatchError when the bytes
// end first or the number does not fit in 64 bits.
std::uint64_t ReadBpsNumber(std::span<const std::uint8_t> bytes, std::size_t& at);

// Finds data anywhere in the source and earlier in the target (an index of
// 16-byte blocks), and also tries the plain byte-for-byte comparison; the
// smaller of the two patches is returned. notes go into the metadata as
// they are (the format's text is UTF-8).
TBytes CreateBps(std::span<const std::uint8_t> original, std::span<const std::uint8_t> edited,
                 std::string_view notes = {});

// What a patch states about the file it was made for and the one it makes.
struct TBpsHeader {
    std::uint64_t sourceSize = 0;
    std::uint64_t targetSize = 0;
    std::uint32_t sourceCrc = 0;
    std::uint32_t targetCrc = 0;
    // The metadata: the patch's notes, where it has any.
    std::size_t metadataStart = 0;
    std::size_t metadataSize = 0;
    // Where the actions begin, past the metadata.
    std::size_t actionsStart = 0;
};

// The metadata of a patch ReadBpsHeader has read, as its bytes stand.
std::string_view BpsMetadata(std::span<const std::uint8_t> patch, const TBpsHeader& header);

// Checks the patch's own checksum and the sizes it declares; throws
// EPatchError for a patch that is no BPS, is cut short or corrupt.
TBpsHeader ReadBpsHeader(std::span<const std::uint8_t> patch);

enum class TBaseChecks {
    // rom must be the patch's source, and the result its target.
    Required,
    // The caller has found rom to be the source; the result must be the target.
    TargetOnly,
    // For an expert who knows the base differs only where the patch does not
    // look: neither checksum is compared, the patch's own still is.
    Skipped,
};

// One action of a patch: length bytes of the target from the source at
// the same place (SourceRead), from the patch (TargetRead: bytes), from the
// source at from (SourceCopy), or from the target written so far at from
// (TargetCopy: from < written, and it may overlap what it writes, byte by
// byte).
struct TBpsAction {
    enum class TKind { SourceRead, TargetRead, SourceCopy, TargetCopy };
    TKind kind = TKind::SourceRead;
    std::uint64_t length = 0;
    std::uint64_t from = 0;
    std::span<const std::uint8_t> bytes;
};

// The patch's actions in order, each checked against the target written so
// far (written, given with it) and a source of sourceSize bytes, as ApplyBps
// checks them: EPatchError for a malformed patch, or with checked false
// (a source the patch was not made for) for one that reads past the
// source's end. Ends with EPatchError unless the actions make the whole
// target. The target's checksum is the caller's to compare.
template <typename TVisit>
void ForEachBpsAction(std::span<const std::uint8_t> patch, const TBpsHeader& header, std::uint64_t sourceSize,
                      bool checked, TVisit visit);

// Throws EPatchError where a check fails or the patch is malformed. Reads
// all four kinds of action, so patches made by other tools apply too.
TBytes ApplyBps(std::span<const std::uint8_t> patch, std::span<const std::uint8_t> rom,
                TBaseChecks checks = TBaseChecks::Required);

namespace detail {
// The reader ForEachBpsAction runs; next returns false after the last action.
class TBpsActionReader {
public:
    TBpsActionReader(std::span<const std::uint8_t> patch, const TBpsHeader& header, std::uint64_t sourceSize,
                     bool checked);
    bool Next(TBpsAction& action);
    std::uint64_t Written() const { return written_; }

private:
    std::span<const std::uint8_t> body_;
    std::size_t at_;
    std::uint64_t targetSize_;
    std::uint64_t sourceSize_;
    bool checked_;
    std::uint64_t written_ = 0;
    std::uint64_t sourceCursor_ = 0;
    std::uint64_t targetCursor_ = 0;
};
}  // namespace detail

template <typename TVisit>
void ForEachBpsAction(std::span<const std::uint8_t> patch, const TBpsHeader& header, std::uint64_t sourceSize,
                      bool checked, TVisit visit) {
    detail::TBpsActionReader reader(patch, header, sourceSize, checked);
    TBpsAction action;
    std::uint64_t written = 0;
    while (reader.Next(action)) {
        visit(action, written);
        written = reader.Written();
    }
}

}  // namespace patch
