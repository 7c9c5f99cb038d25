/*
 * Builds new file names by splitting a name at its last dot and putting text after the stem.
 */
#include "file_io/labelled_name.h"

namespace file_io {

std::string_view StemOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // "a.b.nes" gives "a.b"; ".nes" and "game" come back whole. The result views the caller's
    // characters, so they must outlive it.
    return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string LabelledName(std::string_view name, std::string_view label, int number) {
    const std::string_view stem = StemOf(name);
    // Keeps its dot, and is empty for a name without an extension.
    const std::string_view extension = name.substr(stem.size());
    std::string labelled(stem);
    labelled += " (";
    labelled += label;
    if (number > 1) {
        labelled += " " + std::to_string(number);
    }
    labelled += ")";
    labelled += extension;
    return labelled;
}

std::string WithExtension(std::string_view name, std::string_view extension) {
    return std::string(StemOf(name)) + "." + std::string(extension);
}

}  // namespace file_io
