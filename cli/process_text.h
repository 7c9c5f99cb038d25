// The program's arguments and standard streams, alike on every system:
// arguments are UTF-8, and what is written reaches its file byte for byte.
#pragma once

#include <string>
#include <vector>

namespace cli {

class TProcessText {
public:
    // On Windows the arguments come from the wide command line, since the
    // narrow argv has already lost every character outside the ANSI code
    // page, and standard output and error are switched out of text mode.
    TProcessText(int argc, char** argv);
    // Gives the console back the output code page it had.
    ~TProcessText();
    TProcessText(const TProcessText&) = delete;
    TProcessText& operator=(const TProcessText&) = delete;

    int Count() const { return static_cast<int>(pointers_.size()) - 1; }
    char** Values() { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;  // into arguments_, then a null pointer, as argv
    unsigned consoleCodePage_ = 0;  // Windows: the console's before ours, 0 without a console
};

}  // namespace cli
