// Asks a window to close the way a window manager's close button does: the
// WM_DELETE_WINDOW message of the ICCCM. The end-to-end tests run without a
// window manager, so they need this to close the editor as a person would.
//
// Usage: close_window WINDOW_ID   (DISPLAY must be set)
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct TConnectionCloser {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: close_window WINDOW_ID\n");
        return 1;
    }
    const auto window = static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0));
    std::unique_ptr<xcb_connection_t, TConnectionCloser> x(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(x.get())) {
        std::fprintf(stderr, "close_window: cannot connect to the X server\n");
        return 1;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(x.get(), "WM_PROTOCOLS");
    message.data.data32[0] = Atom(x.get(), "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Checked, and waited for: a request still unread when its client
    // disconnects may be dropped by the server, which a busy machine shows.
    const xcb_void_cookie_t sent = xcb_send_event_checked(x.get(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                          reinterpret_cast<const char*>(&message));
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(x.get(), sent),
                                                                         &std::free);
        error) {
        std::fprintf(stderr, "close_window: the X server refused the message (error %d)\n",
                     error->error_code);
        return 1;
    }
    return 0;
}
