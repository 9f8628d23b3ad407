// SPDX-License-Identifier: GPL-3.0-or-later
// Times a Qt program's start-up from outside, the same way for every program:
//   startup_probe <program> [arguments...]
// It watches the X display for the program's first top-level window to be mapped, then asks
// that window to close (WM_DELETE_WINDOW), as a window manager's close box does, and waits
// for the process to end. The program handles the exposure of its window (its first paint)
// before the close request, which the X server delivers after it. Prints one line:
//   shown_ms=<start to window mapped> exit_ms=<start to process ended>
//   cpu_ms=<the process's user and system CPU time> maxrss_kb=<peak RSS> window=<w>x<h>
// The program's own output goes to /dev/null (kept with STARTUP_PROBE_KEEP_OUTPUT=1). Needs
// DISPLAY; run it on an X server with no window manager (a fresh Xvfb), so that the program's
// windows are children of the root.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

pid_t g_child = 0;

double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

[[noreturn]] void Die(const char* message, pid_t child)
{
    std::fprintf(stderr, "startup_probe: %s\n", message);
    if (child > 0)
        kill(child, SIGKILL);
    std::exit(1);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe <program> [arguments...]\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        Die("cannot open the display", 0);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t protocols = Atom(c, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = Atom(c, "WM_DELETE_WINDOW");
    // Map notifications of every top-level window; selected before the program starts.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_request_check(c,
                          xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask)))
        Die("cannot watch the root window", 0);

    const double start = NowMs();
    const pid_t child = fork();
    if (child < 0)
        Die("fork failed", 0);
    if (child == 0) {
        if (!std::getenv("STARTUP_PROBE_KEEP_OUTPUT")) {
            const int null = open("/dev/null", O_RDWR);
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execv(argv[1], argv + 1);
        _exit(127);
    }

    double shown = -1;
    int width = 0, height = 0;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (shown < 0) {
        if (NowMs() - start > 60000)
            Die("no window was shown within 60 s", child);
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            Die("the program ended before it showed a window", 0);
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                Die("lost the display", child);
            poll(&fd, 1, 100);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (map->event == root && !map->override_redirect) {
                shown = NowMs();
                // The window's size, to show that both programs are measured with the same one.
                std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
                    xcb_get_geometry_reply(c, xcb_get_geometry(c, map->window), nullptr),
                    &std::free);
                if (geometry) {
                    width = geometry->width;
                    height = geometry->height;
                }
                xcb_client_message_event_t close{};
                close.response_type = XCB_CLIENT_MESSAGE;
                close.format = 32;
                close.window = map->window;
                close.type = protocols;
                close.data.data32[0] = deleteWindow;
                close.data.data32[1] = XCB_CURRENT_TIME;
                xcb_send_event(c, 0, map->window, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&close));
                xcb_flush(c);
            }
        }
        std::free(event);
    }

    // The program has 30 s to end; then it is killed, which counts as abnormal.
    g_child = child;
    signal(SIGALRM, [](int) { kill(g_child, SIGKILL); });
    alarm(30);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0)
        if (errno != EINTR)
            Die("lost the program", child);
    const double ended = NowMs();
    alarm(0);
    xcb_disconnect(c);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_probe: the program ended abnormally (status %d)\n", status);
        return 1;
    }
    const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("shown_ms=%.2f exit_ms=%.2f cpu_ms=%.2f maxrss_kb=%ld window=%dx%d\n",
                shown - start, ended - start, cpu, usage.ru_maxrss, width, height);
    return 0;
}
