// Keeps a Wine session up while tests run: Wine starts its services for the
// first Windows process and stops them after the last one, about a second
// each time. Runs while the file named on the command line exists, and
// half an hour at most; makes that name + ".ready" once it runs.
#include <windows.h>

#include <string>

#include "file_io/windows_path.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        return 1;
    }
    const std::wstring hold = file_io::WidePath(argv[1]);
    const HANDLE ready = ::CreateFileW((hold + L".ready").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (ready == INVALID_HANDLE_VALUE) {
        return 1;
    }
    ::CloseHandle(ready);
    for (int tick = 0; tick < 30 * 60 * 10; ++tick) {
        if (::GetFileAttributesW(hold.c_str()) == INVALID_FILE_ATTRIBUTES) {
            return 0;
        }
        ::Sleep(100);
    }
    return 0;
}
