// The one source of randomness of the randomizer, the same numbers from the
// same seed text on every compiler and library: xoshiro256** (Blackman and
// Vigna, 2018), its state filled by SplitMix64 from the 64-bit FNV-1a hash
// of the seed's UTF-8 bytes, and numbers in a range by Lemire's
// multiply-and-shift with rejection, on 32-bit draws, in integers only.
// Nothing of <random> is used: its distributions differ between libstdc++
// and libc++.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace roster {

class TSeededRandom {
public:
    explicit TSeededRandom(std::string_view seed);

    std::uint64_t Next();
    // Uniform in [0, bound), bound at least 1.
    std::uint32_t Below(std::uint32_t bound);
    // Uniform in [low, high], low at most high.
    int Between(int low, int high);

private:
    std::array<std::uint64_t, 4> state_{};
};

// The 64-bit FNV-1a hash of bytes.
std::uint64_t Fnv1a64(std::string_view bytes);

}  // namespace roster
