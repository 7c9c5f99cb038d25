#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hashes/digests.h"
#include "hashes/rom_hashes.h"
#include "patch/crc32.h"
#include "tests/support/synthetic_rom.h"

namespace {

using hashes::HexText;

std::vector<std::uint8_t> BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// The published vectors: RFC 1321's for MD5, and FIPS 180's ("abc", the
// 448-bit message, a million "a"s) for SHA-1 and SHA-256.
TEST(Digests, ThePublishedTestVectors) {
    const struct {
        std::string message;
        const char* md5;
        const char* sha1;
        const char* sha256;
    } vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0", "c12252ceda8be8994d5fa0290a47231c1d16aae3",
         "f7846f55cf23e14eebeab5b4e1550cad5b509e3348fbc4efa3a1413d393cb650"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1", "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a", "50abf5706a150990a08b2c5ea40fa0e585554732",
         "f371bc4a311f2b009eef952dd83ca80e2b60026c8e935592d0f9c308453c813e"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21", "34aa973cd4c4daa4f61eeb2bdbad27316534016f",
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.message.substr(0, 20));
        const std::vector<std::uint8_t> bytes = BytesOf(v.message);
        EXPECT_EQ(HexText(hashes::Md5(bytes)), v.md5);
        EXPECT_EQ(HexText(hashes::Sha1(bytes)), v.sha1);
        EXPECT_EQ(HexText(hashes::Sha256(bytes)), v.sha256);
    }
}

// Every length where the padding changes shape: one block or two for the
// tail, at and around the 56 and 64 byte marks (values from Python's hashlib).
TEST(Digests, EveryPaddingAroundTheBlockEdges) {
    const struct {
        std::size_t length;
        const char* md5;
        const char* sha1;
        const char* sha256;
    } lengths[] = {
        {0, "d41d8cd98f00b204e9800998ecf8427e",
         "da39a3ee5e6b4b0d3255bfef95601890afd80709",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {1, "8666683506aacd900bbd5a74ac4edf68",
         "9842926af7ca0a8cca12604f945414f07b01e13d",
         "084fed08b978af4d7d196a7446a86b58009e636b611db16211b65a9aadff29c5"},
        {55, "52c0e574e1198de5fe3f8f11440dcb1b",
         "ddf57317ef34bfee3b6df83d359098930eb278bc",
         "e7313d333c272e639f790978283f9eb392e843d0f29b7016828bb1daa4aac70b"},
        {56, "46c9907fc908ee68b1e7b8e71286a518",
         "a0d492bb0fc889d0eca3bc137066ab6f4f74f369",
         "4324d65f3c103567f5589c710bc08f8523f929a9272e3af36fc968e52abc6c27"},
        {63, "a62f6d59e837867693f042f5b8f5a236",
         "c55856749bef509bdfe6bfebfc7bf4e793e82132",
         "81c80242132f230c3bd41b3e63bbcff16107339549214a99614ff26664625055"},
        {64, "7160b8fb5e9e4023d549c3971fbaeead",
         "bede92be29c3874e1b54ddc77988d606fc857a8e",
         "39e3d7b6b5d075d37d053ad89b24b41bef4f3c29760c84447cab3f3be1882241"},
        {65, "70bd662e7aefbda85a0f7244167b7897",
         "b05a80522b053d6dc7e0a517d0e70212c7dad11f",
         "aacca6ff74fdbb296d165a45cecfa04e5127bc008770fbbdd48006f2d2fae95e"},
        {119, "e84905d4214f4d1ca56c2cdcc152b143",
         "504e27376a6e0f0dba8295b85cb25dc4dfa17d23",
         "9ce7368e4daf32341631b492e80359dc9f594b48453cd0dd5bf0b19279cc177e"},
        {120, "e3eb5a6c8669ea01a8c185b8abc8a5dc",
         "82134b02fb3f702491be9bed581eeab59334acb2",
         "7836b787757e95e58b3ca5aec90b1b004e8deba1e50e9675af9cabf1a13a04b5"},
        {127, "acce2474d6cc8302120d09c818d17ef7",
         "34d5e582029e9b9b85b2febe31da3db7cdabaaea",
         "a8d23e75d936f303d248888d9b165ee543f4cbafcad3c9dd2a79bd84faa11d07"},
        {128, "10b2da1a82f16d99a81a7203fe9f02cb",
         "a09133e6730ffe899efb70204cb5646cd5dc24ee",
         "d2742f1f4ac6bb7ca2b239ee18402ba8b3f9f8e652d2a72973c2b9ba11c08cf6"},
        {1000, "10046f077f2082ac19676b8079f1cb1a",
         "4231a8a50a10fa9758db8ec71fdef855b751048a",
         "1e9bc38cbf860b9ec31918b065f9b52476c549a782e0e7990bed8ce3868d2371"},
    };
    for (const auto& c : lengths) {
        SCOPED_TRACE(c.length);
        std::vector<std::uint8_t> bytes(c.length);
        for (std::size_t i = 0; i < c.length; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7 + 3) % 256);
        EXPECT_EQ(HexText(hashes::Md5(bytes)), c.md5);
        EXPECT_EQ(HexText(hashes::Sha1(bytes)), c.sha1);
        EXPECT_EQ(HexText(hashes::Sha256(bytes)), c.sha256);
    }
}

// A ROM's data is what follows its 16-byte header; a file with no header
// has no such part.
TEST(RomHashes, TheDataIsTheFileLessItsHeader) {
    const std::vector<std::uint8_t> rom = testing_support::RomWithStats(testing_support::TypicalRomSize,
                                                                        testing_support::InRangeStats());
    const hashes::TRomHashes withHeader = hashes::RomHashesOf(rom);
    ASSERT_TRUE(withHeader.data.has_value());
    const std::span<const std::uint8_t> data = std::span(rom).subspan(16);
    EXPECT_EQ(withHeader.data->sha1, hashes::Sha1(data));
    EXPECT_EQ(withHeader.data->crc32, patch::Crc32(data));
    EXPECT_EQ(withHeader.file.md5, hashes::Md5(rom));
    EXPECT_FALSE(hashes::RomHashesOf(data).data.has_value());
}

}  // namespace
