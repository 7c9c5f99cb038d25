// The names the editor gives the files it makes beside another: "game
// (patched).nes", "game (copy 2).nes" (a label and, past the first, a
// number), and "game.ips" (another extension), from the name alone.
#pragma once

#include <string>
#include <string_view>

namespace file_io {

// "game.nes" -> "game"; a name starting with its only dot is all stem.
std::string_view StemOf(std::string_view name);
// "game.nes", "patched", 1 -> "game (patched).nes"; 2 -> "game (patched 2).nes".
std::string LabelledName(std::string_view name, std::string_view label, int number = 1);
// "game.nes", "ips" -> "game.ips".
std::string WithExtension(std::string_view name, std::string_view extension);

}  // namespace file_io
