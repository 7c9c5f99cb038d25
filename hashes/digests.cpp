/*
 * Computes MD5, SHA-1 and SHA-256 digests of a message that lies whole in memory. One shared
 * walker cuts the message into 64-byte blocks, pads its end and passes the blocks in order to a
 * lambda, which folds them into a state array captured by reference. Each digest function supplies
 * its own start state, lambda and byte order, then turns the final state into bytes. Calls share
 * nothing but constant tables, so they don't affect one another.
 */
#include "hashes/digests.h"

#include <algorithm>
#include <cstddef>

namespace hashes {
namespace {

constexpr std::size_t BlockSize = 64;

// bits must lie in 1 to 31: with 0 the right shift would be by 32, which is undefined for a 32-bit
// value. The callers here pass 1 to 30.
std::uint32_t RotateLeft(std::uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

std::uint32_t RotateRight(std::uint32_t value, int bits) {
    return (value >> bits) | (value << (32 - bits));
}

// Each 64-byte block of bytes, then the padding: 0x80, zeros, and the
// length in bits in 8 bytes, little-endian for MD5 and big-endian for SHA.
template <typename Compress>
void ForEachBlock(std::span<const std::uint8_t> bytes, bool bigEndianLength, Compress compress) {
    // Rounded down to full blocks: 150 bytes give 128 here and leave a rest of 22 for the tail.
    const std::size_t whole = bytes.size() / BlockSize * BlockSize;
    for (std::size_t at = 0; at < whole; at += BlockSize) {
        compress(bytes.data() + at);
    }
    // Two blocks, because a rest of up to 63 bytes plus 9 bytes of padding can need 72. The zero
    // fill supplies the padding's zeros. An empty message still yields one block, starting with
    // 0x80.
    std::array<std::uint8_t, 2 * BlockSize> tail{};
    const std::size_t rest = bytes.size() - whole;
    std::copy_n(bytes.data() + whole, rest, tail.begin());
    tail[rest] = 0x80;
    // The marker byte and the 8 length bytes must fit behind the rest: 55 bytes make exactly 64
    // and stay in one block, 56 make 65 and take two.
    const std::size_t tailSize = rest + 1 + 8 <= BlockSize ? BlockSize : 2 * BlockSize;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (int i = 0; i < 8; ++i) {
        // i counts from the lowest byte of the length. For a 3-byte message (24 bits, tailSize 64)
        // the 24 lands in tail[63] big-endian, in tail[56] little-endian.
        const std::size_t at = bigEndianLength ? tailSize - 1 - static_cast<std::size_t>(i) : tailSize - 8 + static_cast<std::size_t>(i);
        tail[at] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    for (std::size_t at = 0; at < tailSize; at += BlockSize) {
        compress(tail.data() + at);
    }
}

// Bytes are widened to unsigned first; otherwise they'd promote to int, and a byte of 0x80 or more
// shifted by 24 would reach the sign bit.
std::uint32_t BigEndianWord(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

std::uint32_t LittleEndianWord(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[3]) << 24 | static_cast<std::uint32_t>(bytes[2]) << 16 |
           static_cast<std::uint32_t>(bytes[1]) << 8 | static_cast<std::uint32_t>(bytes[0]);
}

// Size may be at most 4 * Words, or state is read past its end. Byte 5, for example, is state[1]
// >> 16, the second-highest byte of the second word.
template <std::size_t Size, std::size_t Words>
std::array<std::uint8_t, Size> BigEndianDigest(const std::array<std::uint32_t, Words>& state) {
    std::array<std::uint8_t, Size> digest{};
    for (std::size_t i = 0; i < Size; ++i) {
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
    }
    return digest;
}

// RFC 1321, 3.4: the sines' table and the rotations, round by round.
constexpr std::array<std::uint32_t, 64> Md5Sines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
constexpr std::array<int, 16> Md5Shifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

// FIPS 180-4, 4.2.2: the first 32 bits of the cube roots' fractions of
// the first 64 primes.
constexpr std::array<std::uint32_t, 64> Sha256Constants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

}  // namespace

// MD5 is little-endian throughout: message words, length and digest bytes.
TMd5 Md5(std::span<const std::uint8_t> bytes) {
    std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    ForEachBlock(bytes, false, [&](const std::uint8_t* block) {
        std::array<std::uint32_t, 16> words{};
        for (std::size_t i = 0; i < 16; ++i) {
            words[i] = LittleEndianWord(block + 4 * i);
        }
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        for (std::size_t i = 0; i < 64; ++i) {
            std::uint32_t f = 0;
            std::size_t g = 0;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                // g picks the message word for the step; in each round of 16 steps the formula
                // visits all 16 words once, in another order. This round starts 1, 6, 11, 0.
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            // Four shifts per round, repeated every four steps: step 17 takes entry 1 * 4 + 1 = 5,
            // a shift of 9. The unsigned sum wraps modulo 2^32, as the algorithm requires.
            const std::uint32_t rotated = RotateLeft(a + f + Md5Sines[i] + words[g], Md5Shifts[i / 16 * 4 + i % 4]);
            // The order matters: rotated already holds the old a, and c must take b before b
            // changes.
            a = d;
            d = c;
            c = b;
            b = b + rotated;
        }
        // The block's result is added to the state it began with, so every block depends on those
        // before it.
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    });
    TMd5 digest{};
    for (std::size_t i = 0; i < digest.size(); ++i) {
        // Lowest byte of each word first, so BigEndianDigest doesn't fit here.
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (8 * (i % 4)));
    }
    return digest;
}

TSha1 Sha1(std::span<const std::uint8_t> bytes) {
    std::array<std::uint32_t, 5> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    ForEachBlock(bytes, true, [&](const std::uint8_t* block) {
        std::array<std::uint32_t, 80> words{};
        for (std::size_t i = 0; i < 16; ++i) {
            words[i] = BigEndianWord(block + 4 * i);
        }
        // Stretches the 16 message words to 80: words[16] mixes words 13, 8, 2 and 0, then rotates
        // by one bit.
        for (std::size_t i = 16; i < 80; ++i) {
            words[i] = RotateLeft(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
        }
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
        for (std::size_t i = 0; i < 80; ++i) {
            std::uint32_t f = 0, k = 0;
            if (i < 20) {
                f = (b & c) | (~b & d);
                k = 0x5a827999;
            } else if (i < 40) {
                f = b ^ c ^ d;
                k = 0x6ed9eba1;
            } else if (i < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8f1bbcdc;
            } else {
                f = b ^ c ^ d;
                k = 0xca62c1d6;
            }
            // Computed before the shuffle below, which overwrites e and a.
            const std::uint32_t next = RotateLeft(a, 5) + f + e + k + words[i];
            e = d;
            d = c;
            c = RotateLeft(b, 30);
            b = a;
            a = next;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
    });
    return BigEndianDigest<20>(state);
}

TSha256 Sha256(std::span<const std::uint8_t> bytes) {
    std::array<std::uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    ForEachBlock(bytes, true, [&](const std::uint8_t* block) {
        std::array<std::uint32_t, 64> words{};
        for (std::size_t i = 0; i < 16; ++i) {
            words[i] = BigEndianWord(block + 4 * i);
        }
        // Each new word needs entries up to 16 back, so the schedule is filled in ascending order.
        for (std::size_t i = 16; i < 64; ++i) {
            const std::uint32_t s0 = RotateRight(words[i - 15], 7) ^ RotateRight(words[i - 15], 18) ^ (words[i - 15] >> 3);
            const std::uint32_t s1 = RotateRight(words[i - 2], 17) ^ RotateRight(words[i - 2], 19) ^ (words[i - 2] >> 10);
            words[i] = words[i - 16] + s0 + words[i - 7] + s1;
        }
        // A working copy: state must keep its old values until they are added after the 64 steps.
        std::array<std::uint32_t, 8> w = state;
        for (std::size_t i = 0; i < 64; ++i) {
            const std::uint32_t s1 = RotateRight(w[4], 6) ^ RotateRight(w[4], 11) ^ RotateRight(w[4], 25);
            const std::uint32_t choice = (w[4] & w[5]) ^ (~w[4] & w[6]);
            const std::uint32_t first = w[7] + s1 + choice + Sha256Constants[i] + words[i];
            const std::uint32_t s0 = RotateRight(w[0], 2) ^ RotateRight(w[0], 13) ^ RotateRight(w[0], 22);
            const std::uint32_t majority = (w[0] & w[1]) ^ (w[0] & w[2]) ^ (w[1] & w[2]);
            const std::uint32_t second = s0 + majority;
            // The right side is built whole from the old w before it is assigned. Every word moves
            // one place on, w[7] drops out, and first also goes into the fifth place.
            w = {first + second, w[0], w[1], w[2], w[3] + first, w[4], w[5], w[6]};
        }
        for (std::size_t i = 0; i < state.size(); ++i) {
            state[i] += w[i];
        }
    });
    return BigEndianDigest<32>(state);
}

}  // namespace hashes
