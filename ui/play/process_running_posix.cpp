#include <signal.h>

#include <cerrno>

#include "ui/play/play_copy.h"

namespace ui {

bool ProcessRunning(qint64 process) {
    if (process <= 0 || process != static_cast<pid_t>(process)) {
        return false;
    }
    // Signal 0 checks only; a process of another user is running too.
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

}  // namespace ui
