/*
 * Checks how a label or a new extension is worked into a file name, using the text of the name
 * alone.
 */
#include <gtest/gtest.h>

#include "file_io/labelled_name.h"

namespace {

// The number appears only from 2 on. The last dot starts the extension, but a leading dot does
// not, so ".nes" is all stem.
TEST(LabelledName, NamesAFileBesideAnotherFromTheNameAlone) {
    const struct {
        const char* name;
        const char* label;
        int number;
        const char* labelled;
    } cases[] = {
        {"game.nes", "patched", 1, "game (patched).nes"},
        {"game.nes", "copy", 2, "game (copy 2).nes"},
        {"my.hack.nes", "patched", 1, "my.hack (patched).nes"},
        {"game", "copy", 1, "game (copy)"},
        {".nes", "copy", 1, ".nes (copy)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(file_io::LabelledName(c.name, c.label, c.number), c.labelled);
    }
    EXPECT_EQ(file_io::WithExtension("my.hack.nes", "ips"), "my.hack.ips");
    EXPECT_EQ(file_io::WithExtension("game", "csv"), "game.csv");
}

}  // namespace
