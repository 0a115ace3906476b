// SPDX-License-Identifier: MIT
// Times what a user waits for: exec until the program's window is mapped on the X server, seen
// from outside the process, with the baseline interleaved: A B A B ... Each program is ended with
// SIGTERM once its window is mapped. Prints the median of the pair ratios and A's median time.
// Usage: map_timer PAIRS NAME -- A-COMMAND... -- B-COMMAND...   (DISPLAY names the server)
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <optional>
#include <vector>

#include "commandpair.h"
#include "median.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Connection {
    xcb_connection_t *c;
    ~Connection() { xcb_disconnect(c); }
};

// Seconds from exec to the first top-level window mapped; negative when the program ended first
// or mapped nothing within a minute.
double RunOnce(xcb_connection_t *x, xcb_window_t root, std::vector<char *> &argv)
{
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    double seconds = -1;
    bool ended = false;
    const auto drain = [&] {
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (map->event == root && !map->override_redirect && seconds < 0)
                    seconds = std::chrono::duration<double>(Clock::now() - start).count();
            }
            std::free(event);
        }
    };
    pollfd server{xcb_get_file_descriptor(x), POLLIN, 0};
    while (seconds < 0 && Clock::now() - start < std::chrono::minutes(1) && !xcb_connection_has_error(x)) {
        drain();
        if (seconds >= 0)
            break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // A window mapped just before the end is told by the server before this round trip.
            ended = true;
            std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
            drain();
            break;
        }
        poll(&server, 1, 10);
    }
    if (!ended) {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    return seconds;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 6)
        return 2;
    const int pairs = std::atoi(argv[1]);
    const char *name = argv[2];
    std::optional<CommandPair> commands = CommandPairOf(argc, argv, 3);
    if (!commands)
        return 2;
    std::vector<char *> &a = commands->a, &b = commands->b;
    Connection x{xcb_connect(nullptr, nullptr)};
    if (xcb_connection_has_error(x.c)) {
        std::fprintf(stderr, "map_timer: no X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x.c);
    std::vector<double> ratios, timesA;
    for (int i = -1; i < pairs; ++i) {  // the first pair warms the file cache and is not counted
        const double ta = RunOnce(x.c, root, a);
        const double tb = RunOnce(x.c, root, b);
        if (ta < 0 || tb < 0) {
            std::fprintf(stderr, "map_timer: a program ended without mapping a window\n");
            return 1;
        }
        if (i >= 0) {
            ratios.push_back(ta / tb);
            timesA.push_back(ta);
        }
    }
    std::printf("%s: %.3f\n", name, Median(ratios));
    std::printf("%s_ms: %.1f\n", name, Median(timesA) * 1000);
    return 0;
}
