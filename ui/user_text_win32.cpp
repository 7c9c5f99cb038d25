#include "ui/user_text.h"

#include <windows.h>

#include <string>

namespace gui {
namespace {

bool Goes(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void ShowUserText(const QString& text) {
    // Redirected to a file or a pipe: the bytes, UTF-8, as zembrit writes them.
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (Goes(output) && ::GetFileType(output) != FILE_TYPE_CHAR) {
        const QByteArray bytes = text.toUtf8();
        DWORD written = 0;
        ::WriteFile(output, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        return;
    }
    // A window program has no console of its own; the shell's is borrowed.
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console = ::CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                             nullptr);
        if (Goes(console)) {
            const std::wstring wide = (QStringLiteral("\r\n") + text).toStdWString();
            DWORD written = 0;
            ::WriteConsoleW(console, wide.c_str(), static_cast<DWORD>(wide.size()), &written, nullptr);
            ::CloseHandle(console);
            ::FreeConsole();
            return;
        }
        ::FreeConsole();
    }
    const std::wstring wide = text.toStdWString();
    ::MessageBoxW(nullptr, wide.c_str(), L"Zembrit Editor", MB_OK | MB_ICONINFORMATION);
}

}  // namespace gui
