#include "patch/bps.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "patch/crc32.h"

namespace rompatch {
namespace {

constexpr std::string_view Magic = "BPS1";
constexpr std::size_t FooterSize = 12;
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

void AppendAction(TBytes& out, std::uint64_t kind, std::size_t length) {
    AppendBpsNumber(out, ((static_cast<std::uint64_t>(length) - 1) << 2) | kind);
}

// A signed relative offset: magnitude shifted left, sign in the lowest bit.
std::int64_t ReadBpsOffset(std::span<const std::uint8_t> bytes, std::size_t& at) {
    const std::uint64_t encoded = ReadBpsNumber(bytes, at);
    const auto magnitude = static_cast<std::int64_t>((encoded >> 1) & 0x3FFFFFFFFFFFFFFF);
    return (encoded & 1) ? -magnitude : magnitude;
}

}  // namespace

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
        if (count >= 9) {
            throw EPatchError("the BPS patch holds a number too large");
        }
        const std::uint8_t byte = bytes[at++];
        value += (byte & 0x7F) * shift;
        if (byte & 0x80) {
            return value;
        }
        shift <<= 7;
        value += shift;
    }
}

TBytes CreateBps(std::span<const std::uint8_t> original, std::span<const std::uint8_t> edited) {
    TBytes patch(Magic.begin(), Magic.end());
    AppendBpsNumber(patch, original.size());
    AppendBpsNumber(patch, edited.size());
    AppendBpsNumber(patch, 0);  // no metadata

    auto same = [&](std::size_t i) { return i < original.size() && original[i] == edited[i]; };
    std::size_t at = 0;
    while (at < edited.size()) {
        std::size_t run = 0;
        while (at + run < edited.size() && same(at + run)) {
            ++run;
        }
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
            end += unchanged == 0 ? 1 : unchanged;
        }
        AppendAction(patch, TargetRead, end - at);
        patch.insert(patch.end(), edited.begin() + static_cast<std::ptrdiff_t>(at),
                     edited.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
    AppendLittleEndian32(patch, Crc32(original));
    AppendLittleEndian32(patch, Crc32(edited));
    AppendLittleEndian32(patch, Crc32(patch));
    return patch;
}

TBytes ApplyBps(std::span<const std::uint8_t> patch, std::span<const std::uint8_t> rom) {
    if (patch.size() < Magic.size() || !std::equal(Magic.begin(), Magic.end(), patch.begin())) {
        throw EPatchError("not a BPS patch");
    }
    if (patch.size() < Magic.size() + 3 + FooterSize) {
        throw EPatchError("the BPS patch is cut short");
    }
    const std::size_t footer = patch.size() - FooterSize;
    if (Crc32(patch.first(patch.size() - 4)) != LittleEndian32(patch, patch.size() - 4)) {
        throw EPatchError("the BPS patch is corrupt or cut short (its own CRC32 does not match)");
    }
    const std::uint32_t sourceCrc = LittleEndian32(patch, footer);
    const std::uint32_t targetCrc = LittleEndian32(patch, footer + 4);
    if (Crc32(rom) != sourceCrc) {
        throw EPatchError(std::string("the BPS patch was made for another ROM: its source CRC32 is ") +
                          "0x" + FormatCrc32(sourceCrc) + ", this ROM's is " + "0x" + FormatCrc32(Crc32(rom)));
    }
    const auto body = patch.first(footer);
    std::size_t at = Magic.size();
    const std::uint64_t sourceSize = ReadBpsNumber(body, at);
    const std::uint64_t targetSize = ReadBpsNumber(body, at);
    const std::uint64_t metadataSize = ReadBpsNumber(body, at);
    if (sourceSize != rom.size()) {
        throw EPatchError("the BPS patch was made for a ROM of " + std::to_string(sourceSize) +
                          " bytes, this one has " + std::to_string(rom.size()));
    }
    if (targetSize > MaxImageSize) {
        throw EPatchError("the BPS patch declares an impossibly large result");
    }
    if (metadataSize > body.size() - at) {
        throw EPatchError("the BPS patch is cut short");
    }
    at += metadataSize;

    TBytes out(targetSize);
    std::size_t written = 0;
    std::int64_t sourceCursor = 0;
    std::int64_t targetCursor = 0;
    auto corrupt = [] { return EPatchError("the BPS patch is corrupt"); };
    while (at < body.size()) {
        const std::uint64_t action = ReadBpsNumber(body, at);
        const std::uint64_t length = (action >> 2) + 1;
        if (length > out.size() - written) {
            throw corrupt();
        }
        switch (action & 3) {
        case SourceRead:
            if (written + length > rom.size()) throw corrupt();
            std::copy_n(rom.begin() + static_cast<std::ptrdiff_t>(written), length, out.begin() + static_cast<std::ptrdiff_t>(written));
            break;
        case TargetRead:
            if (length > body.size() - at) throw EPatchError("the BPS patch is cut short");
            std::copy_n(body.begin() + static_cast<std::ptrdiff_t>(at), length, out.begin() + static_cast<std::ptrdiff_t>(written));
            at += length;
            break;
        case SourceCopy: {
            sourceCursor += ReadBpsOffset(body, at);
            if (sourceCursor < 0 || static_cast<std::uint64_t>(sourceCursor) + length > rom.size()) {
                throw corrupt();
            }
            std::copy_n(rom.begin() + sourceCursor, length, out.begin() + static_cast<std::ptrdiff_t>(written));
            sourceCursor += static_cast<std::int64_t>(length);
            break;
        }
        case TargetCopy: {
            // May overlap what it writes, byte by byte, but must start in what is written.
            targetCursor += ReadBpsOffset(body, at);
            if (targetCursor < 0 || static_cast<std::uint64_t>(targetCursor) >= written) {
                throw corrupt();
            }
            for (std::uint64_t i = 0; i < length; ++i) {
                out[written + i] = out[static_cast<std::size_t>(targetCursor) + i];
            }
            targetCursor += static_cast<std::int64_t>(length);
            break;
        }
        }
        written += length;
    }
    if (written != out.size() || Crc32(out) != targetCrc) {
        throw EPatchError("the BPS patch is corrupt (its result does not match its target CRC32)");
    }
    return out;
}

}  // namespace rompatch
