#include "roster/seeded_random.h"

namespace roster {
namespace {

std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

std::uint64_t Fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

TSeededRandom::TSeededRandom(std::string_view seed) {
    std::uint64_t x = Fnv1a64(seed);
    for (std::uint64_t& word : state_) word = SplitMix64(x);
}

std::uint64_t TSeededRandom::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

std::uint32_t TSeededRandom::Below(std::uint32_t bound) {
    // Lemire, "Fast Random Integer Generation in an Interval" (2019): the
    // high half of draw × bound, a draw whose low half falls in the first
    // 2^32 mod bound values drawn again, so every result is equally likely.
    std::uint64_t m = (Next() >> 32) * static_cast<std::uint64_t>(bound);
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = (Next() >> 32) * static_cast<std::uint64_t>(bound);
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int TSeededRandom::Between(int low, int high) {
    return low + static_cast<int>(Below(static_cast<std::uint32_t>(high - low) + 1));
}

}  // namespace roster
