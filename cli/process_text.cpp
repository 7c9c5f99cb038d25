#include "cli/process_text.h"

#ifdef _WIN32
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "file_io/windows_path.h"
#endif

namespace cli {

TProcessText::TProcessText(int argc, char** argv) {
#ifdef _WIN32
    int count = 0;
    if (wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i) {
            arguments_.push_back(file_io::Utf8Of(wide[i]));
        }
        ::LocalFree(wide);
    } else {
        arguments_.assign(argv, argv + argc);
    }
    // No CR before each LF, so that tables and messages match other systems.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    // A console shows the UTF-8 it is given as such. The console outlives
    // the process and is shared with the shell, so its setting goes back.
    consoleCodePage_ = ::GetConsoleOutputCP();
    if (consoleCodePage_ != 0) {
        ::SetConsoleOutputCP(CP_UTF8);
    }
#else
    arguments_.assign(argv, argv + argc);
#endif
    for (std::string& argument : arguments_) {
        pointers_.push_back(argument.data());
    }
    pointers_.push_back(nullptr);
}

TProcessText::~TProcessText() {
#ifdef _WIN32
    if (consoleCodePage_ != 0) {
        ::SetConsoleOutputCP(consoleCodePage_);
    }
#endif
}

}  // namespace cli
