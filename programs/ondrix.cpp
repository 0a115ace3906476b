// SPDX-License-Identifier: MIT
// ondrix: the window, or the command line without the window's libraries.
//
// Loading the toolkit's window and drawing libraries takes three times as long as a
// whole text command needs (30 ms against 11 ms on this project's machine), and a dynamically
// linked program pays for every library it names before its first line runs. So the program is
// four files in one folder: this launcher, which links no toolkit at all; ondrix-window, the
// window (and the chart's drawings, which need fonts, and the notices, which need the session
// bus); ondrix-cli, the text commands, which need Qt Core only; and ondrix-search, the desktop's
// search, Qt Core and Qt D-Bus. The launcher costs the window about a millisecond.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // Started with standard input, output or error closed, the programs would open their first
    // files under those numbers, and print the legend into the settings file or a warning into the
    // display's connection. /dev/null read-only holds each number; what is printed to it fails,
    // and the text commands say so.
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF && open("/dev/null", O_RDONLY) != fd)
            return 127;

    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        std::perror("ondrix: /proc/self/exe");
        return 127;
    }
    self[length] = '\0';
    *std::strrchr(self, '/') = '\0';  // the folder; the link's target is always a full path

    // No arguments: the window. A chart to draw needs the window's fonts and painting too, and a
    // notice the session bus, which the text commands do without.
    // So does a calendar drawn to a file; a calendar as text (to "-") is a text command.
    bool window = argc == 1;
    for (int i = 1; i < argc; ++i)
        window = window || std::strcmp(argv[i], "--chart") == 0 || std::strncmp(argv[i], "--chart=", 8) == 0
                 || std::strcmp(argv[i], "--notify") == 0
                 || (std::strcmp(argv[i], "--calendar") == 0 && i + 1 < argc && std::strcmp(argv[i + 1], "-") != 0)
                 || (std::strncmp(argv[i], "--calendar=", 11) == 0 && std::strcmp(argv[i] + 11, "-") != 0);
    // --open is the window on a person and day; --search-provider the desktop's search, which needs
    // the session bus and nothing of the window.
    bool search = false;
    for (int i = 1; i < argc; ++i) {
        window = window || std::strcmp(argv[i], "--open") == 0;
        search = search || std::strcmp(argv[i], "--search-provider") == 0;
    }
    // Plain C strings: not even the C++ library is loaded for this.
    char target[PATH_MAX + 16];
    std::snprintf(target, sizeof target, "%s/%s", self, search ? "ondrix-search" : window ? "ondrix-window" : "ondrix-cli");
    execv(target, argv);
    std::fprintf(stderr, "ondrix: %s: %s\n", target, std::strerror(errno));
    return 127;
}
