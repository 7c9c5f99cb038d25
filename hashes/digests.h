// MD5 (RFC 1321), SHA-1 (FIPS 180-4) and SHA-256 (FIPS 180-4) of bytes in
// memory: the digests lists of known dumps quote beside CRC-32. Written
// here, checked against the published test vectors, so that the same code
// builds for Linux, Windows and WebAssembly with no library to cross-build.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "text/hex_text.h"

namespace hashes {

using TMd5 = std::array<std::uint8_t, 16>;
using TSha1 = std::array<std::uint8_t, 20>;
using TSha256 = std::array<std::uint8_t, 32>;

TMd5 Md5(std::span<const std::uint8_t> bytes);
TSha1 Sha1(std::span<const std::uint8_t> bytes);
TSha256 Sha256(std::span<const std::uint8_t> bytes);

// Lower-case hexadecimal, as md5sum, sha1sum and sha256sum print digests.
using text::HexText;

}  // namespace hashes
