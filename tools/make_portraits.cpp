// Draws the sixteen fighter portraits as 23 × 31 24-bit bitmaps:
// img/<team folder>/01.bmp … 04.bmp. Each team wears its own outfit, each
// member has a face of their own (hair, skin, beard). The bottom-left pixel
// is the background colour, which the editor draws as transparent.
//
// Usage: make_portraits IMG_FOLDER   (the checked-in img/ was made this way)
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "roster/rom_layout.h"

namespace {

constexpr int Width = 23;
constexpr int Height = 31;

struct TRgb {
    std::uint8_t r, g, b;
};

using TSprite = std::array<std::string, Height>;

// Letters: . background, h hair, s skin, e eye, m mouth, n neckline, t top,
// v open collar, a arm, g hand, k belt, p trousers, f feet.
const TSprite Body{{
    ".......................",
    "........hhhhhhh........",
    ".......hhhhhhhhh.......",
    ".......hsssssssh.......",
    ".......ssesssess.......",
    ".......sssssssss.......",
    ".......sssssssss.......",
    "........ssmmmss........",
    ".........sssss.........",
    "..........sss..........",
    "........nnnnnnn........",
    ".....tttttvvvttttt.....",
    "....aatttttvtttttaa....",
    "....aatttttttttttaa....",
    "....aatttttttttttaa....",
    "....aa.ttttttttt.aa....",
    "....aa.ttttttttt.aa....",
    "....gg.ttttttttt.gg....",
    "....gg.kkkkkkkkk.gg....",
    ".......ppppppppp.......",
    ".......ppppppppp.......",
    ".......pppp.pppp.......",
    ".......pppp.pppp.......",
    ".......pppp.pppp.......",
    ".......pppp.pppp.......",
    ".......pppp.pppp.......",
    ".......pppp.pppp.......",
    ".......pppp.pppp.......",
    ".......pppp.pppp.......",
    "......ffff...ffff......",
    "......ffff...ffff......",
}};

struct TTeamLook {
    TRgb top, collar, neckline;
    bool sleeves;  // arms in the top's colour rather than bare
    TRgb belt, trousers, feet;
    bool bareFeet;
};

struct TMemberLook {
    TRgb hair, skin;
    int style;  // 0 short, 1 spiky, 2 bald with beard, 3 long
};

constexpr TRgb Background{255, 0, 255};
constexpr TRgb Eye{20, 20, 40};
constexpr TRgb Mouth{150, 40, 40};

constexpr std::array<TTeamLook, roster::TeamCount> Teams{{
    // Wrestlers: red singlet and tights, gold title belt, white boots.
    {{200, 30, 30}, {200, 30, 30}, {0, 0, 0}, false, {230, 190, 40}, {170, 20, 20}, {245, 245, 245}, false},
    // Street fighters: green T-shirt, jeans, red sneakers.
    {{40, 150, 60}, {40, 150, 60}, {40, 150, 60}, false, {110, 70, 30}, {50, 80, 170}, {210, 40, 40}, false},
    // Kung fu fighters: orange robes with a red sash, black slippers.
    {{235, 140, 30}, {0, 0, 0}, {235, 140, 30}, true, {190, 20, 30}, {235, 140, 30}, {30, 30, 30}, false},
    // Judo fighters: white gi, black belt, bare feet.
    {{240, 240, 235}, {0, 0, 0}, {240, 240, 235}, true, {25, 25, 25}, {240, 240, 235}, {0, 0, 0}, true},
}};

constexpr std::array<TMemberLook, roster::MembersPerTeam> Members{{
    {{30, 25, 20}, {240, 195, 160}, 0},
    {{235, 200, 80}, {225, 170, 130}, 1},
    {{120, 70, 35}, {190, 130, 90}, 2},
    {{170, 170, 175}, {140, 95, 65}, 3},
}};

TSprite Dress(const TMemberLook& member) {
    TSprite sprite = Body;
    switch (member.style) {
    case 1:
        sprite[0] = "..........h.h.h........";
        sprite[1] = ".........hhhhhhh.......";
        sprite[2] = ".......shhhhhhhs.......";
        sprite[3] = ".......sssssssss.......";
        break;
    case 2:
        sprite[1] = ".........sssss.........";
        sprite[2] = "........sssssss........";
        sprite[3] = ".......sssssssss.......";
        sprite[7] = "........hhmmmhh........";
        sprite[8] = ".........hhhhh.........";
        break;
    case 3:
        for (int row = 3; row <= 9; ++row) {
            sprite[row][6] = 'h';
            sprite[row][16] = 'h';
        }
        break;
    default: break;
    }
    return sprite;
}

TRgb Colour(char letter, const TTeamLook& team, const TMemberLook& member) {
    switch (letter) {
    case 'h': return member.hair;
    case 's':
    case 'g': return member.skin;
    case 'e': return Eye;
    case 'm': return Mouth;
    case 'n': return team.sleeves || team.neckline.r != 0 ? team.neckline : member.skin;
    case 'v': return team.sleeves ? member.skin : team.collar;
    case 't': return team.top;
    case 'a': return team.sleeves ? team.top : member.skin;
    case 'k': return team.belt;
    case 'p': return team.trousers;
    case 'f': return team.bareFeet ? member.skin : team.feet;
    default: return Background;
    }
}

void Put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8));
}
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool WriteBitmap(const std::filesystem::path& path, const TSprite& sprite, const TTeamLook& team,
                 const TMemberLook& member) {
    constexpr std::uint32_t RowBytes = (Width * 3 + 3) / 4 * 4;
    constexpr std::uint32_t DataOffset = 14 + 40;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("BM", 2);
    Put32(out, DataOffset + RowBytes * Height);
    Put32(out, 0);
    Put32(out, DataOffset);
    Put32(out, 40);
    Put32(out, Width);
    Put32(out, Height);  // positive: rows bottom-up
    Put16(out, 1);
    Put16(out, 24);
    for (int i = 0; i < 6; ++i) {
        Put32(out, 0);
    }
    for (int row = Height - 1; row >= 0; --row) {
        for (int x = 0; x < Width; ++x) {
            const TRgb c = Colour(sprite[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)], team, member);
            out.put(static_cast<char>(c.b)).put(static_cast<char>(c.g)).put(static_cast<char>(c.r));
        }
        for (std::uint32_t pad = Width * 3; pad < RowBytes; ++pad) {
            out.put('\0');
        }
    }
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_portraits IMG_FOLDER\n";
        return 1;
    }
    for (const std::string& row : Body) {
        if (row.size() != Width) {
            std::cerr << "sprite row of wrong width: " << row << '\n';
            return 1;
        }
    }
    for (int team = 0; team < roster::TeamCount; ++team) {
        const std::filesystem::path folder =
            std::filesystem::path(argv[1]) / std::string(roster::TeamImageDirs[static_cast<std::size_t>(team)]);
        std::filesystem::create_directories(folder);
        for (int member = 0; member < roster::MembersPerTeam; ++member) {
            const TMemberLook& look = Members[static_cast<std::size_t>(member)];
            const std::filesystem::path file = folder / ("0" + std::to_string(member + 1) + ".bmp");
            if (!WriteBitmap(file, Dress(look), Teams[static_cast<std::size_t>(team)], look)) {
                std::cerr << "cannot write " << file.string() << '\n';
                return 2;
            }
        }
    }
    return 0;
}
