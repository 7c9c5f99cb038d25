// Times one start of a program, from its fork to its first top-level window
// mapped on the X server and to that window fully drawn: the last change
// the Damage extension reports on it before the window stays unchanged for
// a quiet spell. Damage is watched from each top-level window's creation,
// so a paint right after mapping is not missed. Prints "MAPPED DRAWN" in
// milliseconds; bench/startup_bench.sh runs it round by round.
//
// Usage: window_drawn_watch PROGRAM [ARGUMENTS...]   (DISPLAY must be set)
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Longer than any pause between a window's first paints, shorter than a
// text cursor's blink (half a second), which would otherwise never end it.
constexpr int QuietMs = 300;
constexpr int MostMs = 10000;

struct TConnectionCloser {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_drawn_watch PROGRAM [ARGUMENTS...]\n");
        return 1;
    }
    std::unique_ptr<xcb_connection_t, TConnectionCloser> connection(xcb_connect(nullptr, nullptr));
    xcb_connection_t* x = connection.get();
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        std::fprintf(stderr, "the X server has no Damage extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const Clock::time_point start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::execvp(argv[1], argv + 1);
        std::perror("exec");
        ::_exit(127);
    }
    std::map<xcb_window_t, xcb_damage_damage_t> watched;
    xcb_window_t shown = XCB_NONE;
    double mapped = -1;
    double drawn = -1;
    double last = 0;
    pollfd wait{xcb_get_file_descriptor(x), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const int type = event->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (!created->override_redirect) {
                    const xcb_damage_damage_t id = xcb_generate_id(x);
                    xcb_damage_create(x, id, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    watched[created->window] = id;
                }
            } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect) {
                    shown = map->window;
                    mapped = last = Since(start);
                }
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                // Report the next change too.
                xcb_damage_subtract(x, notify->damage, XCB_NONE, XCB_NONE);
                if (shown != XCB_NONE && notify->drawable == shown) {
                    drawn = last = Since(start);
                }
            }
            std::free(event);
        }
        xcb_flush(x);
        const double now = Since(start);
        if (now > MostMs || (shown != XCB_NONE && now - last >= QuietMs)) break;
        const int timeout = shown == XCB_NONE ? MostMs : QuietMs - static_cast<int>(now - last);
        ::poll(&wait, 1, timeout > 0 ? timeout : 1);
    }
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
    if (mapped < 0) {
        std::fprintf(stderr, "no window was shown\n");
        return 2;
    }
    std::printf("%.1f %.1f\n", mapped, drawn < 0 ? mapped : drawn);
    return 0;
}
