// Writes the program's icon as a Windows .ico file, for the executable's
// resources: every installed size, each a 32-bit BGRA bitmap scaled from the
// same pixel art as the window's icon, with no Qt, so that a cross build can
// run it before Qt's tools have anything to do.
//
// Usage: make_ico FILE.ico
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "ui/icon_art.h"

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// One image of an .ico: a BITMAPINFOHEADER whose height counts the colour
// rows and the mask rows, the colour rows bottom-up, then the 1-bit mask
// (all zero: the alpha channel decides what shows).
std::vector<std::uint8_t> IconImage(int size) {
    std::vector<std::uint8_t> image;
    Put32(image, 40);
    Put32(image, static_cast<std::uint32_t>(size));
    Put32(image, static_cast<std::uint32_t>(size * 2));
    Put16(image, 1);   // planes
    Put16(image, 32);  // bits per pixel
    for (int i = 0; i < 6; ++i) Put32(image, 0);  // no compression, sizes and palette unset
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const char pixel = ui::IconArt[static_cast<std::size_t>(y * ui::IconArtSize / size)]
                                           [x * ui::IconArtSize / size];
            Put32(image, ui::IconArtColour(pixel));  // little-endian ARGB is BGRA in memory
        }
    }
    const int maskRowBytes = (size + 31) / 32 * 4;
    image.insert(image.end(), static_cast<std::size_t>(maskRowBytes * size), 0);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_ico FILE.ico\n");
        return 1;
    }
    std::vector<std::vector<std::uint8_t>> images;
    for (const int size : ui::AppIconSizes) {
        images.push_back(IconImage(size));
    }
    std::vector<std::uint8_t> ico;
    Put16(ico, 0);
    Put16(ico, 1);  // an icon, not a cursor
    Put16(ico, static_cast<std::uint32_t>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = ui::AppIconSizes[i];
        ico.push_back(static_cast<std::uint8_t>(size == 256 ? 0 : size));  // 0 stands for 256
        ico.push_back(static_cast<std::uint8_t>(size == 256 ? 0 : size));
        ico.push_back(0);  // no palette
        ico.push_back(0);
        Put16(ico, 1);
        Put16(ico, 32);
        Put32(ico, static_cast<std::uint32_t>(images[i].size()));
        Put32(ico, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const auto& image : images) {
        ico.insert(ico.end(), image.begin(), image.end());
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(ico.data()), static_cast<std::streamsize>(ico.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "make_ico: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
