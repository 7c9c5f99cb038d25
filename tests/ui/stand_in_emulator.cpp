// Stands in for an emulator: writes each argument it was given, as UTF-8,
// one a line, to the file ZEMBRIT_STAND_IN_OUT names (whole, through a
// rename), so a test sees exactly what the program received. Where
// ZEMBRIT_STAND_IN_UNTIL names a file, it then goes on running, as a game
// does, until that file exists (two minutes at most).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <string>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

std::vector<std::string> Arguments(int argc, char** argv) {
    std::vector<std::string> arguments;
#ifdef _WIN32
    // As Windows hands them over: the command line, split as C programs split it.
    static_cast<void>(argc);
    static_cast<void>(argv);
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string text(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), size, nullptr, nullptr);
        text.resize(static_cast<std::size_t>(size > 0 ? size - 1 : 0));
        arguments.push_back(text);
    }
    LocalFree(wide);
#else
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
#endif
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    const char* out = std::getenv("ZEMBRIT_STAND_IN_OUT");
    if (out == nullptr) return 2;
    const std::string part = std::string(out) + ".part";
    std::FILE* file = std::fopen(part.c_str(), "wb");
    if (file == nullptr) return 2;
    for (const std::string& argument : Arguments(argc, argv)) {
        std::fputs(argument.c_str(), file);
        std::fputc('\n', file);
    }
    std::fclose(file);
    if (std::rename(part.c_str(), out) != 0) return 2;
    if (const char* until = std::getenv("ZEMBRIT_STAND_IN_UNTIL")) {
        for (int wait = 0; wait < 1200; ++wait) {
            if (std::FILE* stop = std::fopen(until, "rb")) {
                std::fclose(stop);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    return 0;
}
