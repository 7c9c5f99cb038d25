/*
 * Runs a check where file permissions apply: directly when the process is not root, else in a
 * forked child that gives up root and sends its text back through a pipe.
 */
#include "tests/support/unprivileged.h"

#include <stdexcept>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace testing_support {

#ifdef _WIN32

// The read-only attribute binds administrators too.
std::string RunUnprivileged(const std::function<std::string()>& body) {
    return body();
}

#else

std::string RunUnprivileged(const std::function<std::string()>& body) {
    if (::geteuid() != 0) {
        return body();
    }
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        constexpr uid_t Nobody = 65534;
        std::string result;
        // The group goes first: once the user is changed, the process may no longer change its
        // group.
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) {
            result = "cannot drop privileges";
        } else {
            try {
                result = body();
            } catch (const std::exception& error) {
                // An exception cannot cross to the parent process, so its text is returned
                // instead.
                result = std::string("exception: ") + error.what();
            }
        }
        const ssize_t written = ::write(pipeFds[1], result.data(), result.size());
        ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string result;
    char buffer[256];
    // Reads until the child's end closes, and before waitpid: a child blocked on a full pipe would
    // otherwise never exit.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

#endif

}  // namespace testing_support
