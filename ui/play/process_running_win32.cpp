#include <windows.h>

#include "ui/play/play_copy.h"

namespace ui {

bool ProcessRunning(qint64 process) {
    if (process <= 0 || process > 0xFFFFFFFF) {
        return false;
    }
    HANDLE handle = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
    if (handle == nullptr) {
        // One the user may not look at is still running.
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    }
    DWORD code = 0;
    const bool running = ::GetExitCodeProcess(handle, &code) && code == STILL_ACTIVE;
    ::CloseHandle(handle);
    return running;
}

}  // namespace ui
