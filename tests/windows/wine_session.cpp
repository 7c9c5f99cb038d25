// Keeps a Wine session up while tests run: Wine starts its services for the
// first Windows process and stops them after the last one, about a second
// each time. Runs while the file named on the command line exists, and
// half an hour at most.
#include <windows.h>

#include <string>

#include "roster/windows_path.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        return 1;
    }
    const std::wstring hold = roster::WidePath(argv[1]);
    for (int tick = 0; tick < 30 * 60 * 10; ++tick) {
        if (::GetFileAttributesW(hold.c_str()) == INVALID_FILE_ATTRIBUTES) {
            return 0;
        }
        ::Sleep(100);
    }
    return 0;
}
