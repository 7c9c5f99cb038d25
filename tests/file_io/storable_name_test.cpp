/*
 * Checks that StorableFileName turns any given name into one a folder can hold, using a fallback
 * for names that are empty or only dots. Long names are checked for size, a kept extension and,
 * through IsWholeUtf8, for letters cut in half.
 */
#include <gtest/gtest.h>

#include "file_io/storable_name.h"

namespace {

// Checks the structure of the sequences, not which characters they stand for. The lead byte gives
// the length: 0xE3 >> 4 is 14, so two continuation bytes must follow. A stray continuation byte
// gets length 0 and fails, as does a sequence running past the end.
bool IsWholeUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

TEST(StorableFileName, KeepsAnOrdinaryNameAndMakesAnyOtherOneAFolderCanHold) {
    const struct {
        const char* name;
        // A std::string built with an explicit length, because one name contains a zero byte that
        // would end a C string early.
        std::string given;
        std::string storable;
    } cases[] = {
        {"an ordinary name", "game.nes", "game.nes"},
        {"separators", "../a/b\\c.nes", ".._a_b_c.nes"},
        {"control characters", std::string("a\nb\0c.nes", 9), "a_b_c.nes"},
        {"nothing", "", "rom.nes"},
        {"a dot", ".", "rom.nes"},
        {"two dots", "..", "rom.nes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(file_io::StorableFileName(c.given, "rom.nes"), c.storable);
    }
}

// A long name in a script of multi-byte letters once lost its extension
// and ended in half a letter.
TEST(StorableFileName, ALongNameIsCutOnALettersBoundaryWithItsExtensionKept) {
    std::string japanese;
    for (int i = 0; i < 100; ++i) japanese += "\xe3\x81\x82";  // あ, 3 bytes
    // Zero, one or two leading bytes shift the 3-byte letters, so the cut is tried at every
    // position within a letter.
    for (const std::string& given : {japanese + ".nes", "x" + japanese + ".nes", "xx" + japanese + ".nes",
                                     std::string(300, 'a') + ".nes"}) {
        const std::string storable = file_io::StorableFileName(given, "rom.nes");
        EXPECT_LE(storable.size(), file_io::MostStorableNameBytes);
        // Backing up to a letter's start costs at most two bytes here, so a much shorter name
        // would mean too much was cut.
        EXPECT_GE(storable.size(), file_io::MostStorableNameBytes - 3);
        EXPECT_TRUE(storable.ends_with(".nes"));
        EXPECT_TRUE(IsWholeUtf8(storable));
    }
    // No short extension: the whole name is the stem.
    const std::string storable = file_io::StorableFileName(japanese, "rom.nes");
    // 198 bytes are 66 whole letters of 3 bytes.
    EXPECT_EQ(storable.size(), 198u);
    EXPECT_TRUE(IsWholeUtf8(storable));
}

}  // namespace
