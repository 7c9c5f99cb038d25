// Times how long a program takes from being started to mapping its first
// top-level window on the X server, over several runs, and prints the
// median and the fastest run in milliseconds.
//
// Usage: window_shown_watch RUNS PROGRAM [ARGUMENTS...]   (DISPLAY must be set)
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// xcb_connect returns an object even when the connection failed, and that object too must be
// released with xcb_disconnect.
struct TConnectionCloser {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

// Returns the milliseconds to the first mapped window, or -1 if the X connection ends first. The
// caller must already have selected the root window's events, or no map is reported here.
double TimeOneStart(xcb_connection_t* x, char** command) {
    // Read before the fork, so process creation, exec and library loading all count.
    const Clock::time_point start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::execvp(command[0], command);
        std::perror("exec");
        ::_exit(127);
    }
    double ms = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        // The top bit of response_type marks events sent by another client, so it is masked off
        // before comparing. Override-redirect windows, such as menus and tooltips, do not count as
        // the program's window.
        const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                            !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
        std::free(event);
        if (mapped) {
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
    xcb_flush(x);
    // Drops the events already queued by this run. A MapNotify left over from it would end the
    // next run's wait at once.
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
        std::free(event);
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_shown_watch RUNS PROGRAM [ARGUMENTS...]\n");
        return 1;
    }
    const int runs = std::atoi(argv[1]);
    std::unique_ptr<xcb_connection_t, TConnectionCloser> x(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(x.get())) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data;
    // On the root window this mask reports changes to its direct children, which are the top-level
    // windows. It is flushed before the first start so that the request is on its way before the
    // program runs.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.get(), screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x.get());

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // argv ends with a null pointer, so argv + 2 is already the terminated list that execvp
        // needs.
        const double ms = TimeOneStart(x.get(), argv + 2);
        if (ms < 0) {
            std::fprintf(stderr, "no window was shown\n");
            return 2;
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    // With five runs, index 2 is the median; with four it is also index 2, the slower of the two
    // middle runs.
    std::printf("%.1f %.1f\n", times[times.size() / 2], times.front());
    return 0;
}
