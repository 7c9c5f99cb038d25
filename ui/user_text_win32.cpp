#include "ui/user_text.h"

#include <windows.h>

#include <string>

#include "ui/error_display.h"

namespace ui {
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
        const bool shown = Goes(console);
        if (shown) {
            const std::wstring wide = (QStringLiteral("\r\n") + text).toStdWString();
            DWORD written = 0;
            ::WriteConsoleW(console, wide.c_str(), static_cast<DWORD>(wide.size()), &written, nullptr);
        }
        if (console != INVALID_HANDLE_VALUE) {
            ::CloseHandle(console);
        }
        ::FreeConsole();
        if (shown) {
            return;
        }
    }
    ::MessageBoxW(nullptr, text.toStdWString().c_str(), ApplicationTitle.toStdWString().c_str(),
                  MB_OK | MB_ICONINFORMATION);
}

}  // namespace ui
