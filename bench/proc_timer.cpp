// SPDX-License-Identifier: MIT
// Times whole processes, exec to exit, with the baseline interleaved: A B A B ...
// Prints the median of the pair ratios of wall time, and of peak resident memory.
// Usage: proc_timer PAIRS NAME -- A-COMMAND... -- B-COMMAND...
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <optional>
#include <vector>

#include "commandpair.h"
#include "median.h"

namespace {

struct Run {
    double seconds;
    long peakKib;
};

Run RunOnce(std::vector<char *> &argv)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", argv[0], status);
        std::exit(1);
    }
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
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
    RunOnce(a);  // warm the file cache for both
    RunOnce(b);
    std::vector<double> timeRatios, rssRatios, timesA;
    for (int i = 0; i < pairs; ++i) {
        const Run ra = RunOnce(a);
        const Run rb = RunOnce(b);
        timeRatios.push_back(ra.seconds / rb.seconds);
        rssRatios.push_back(double(ra.peakKib) / double(rb.peakKib));
        timesA.push_back(ra.seconds);
    }
    std::printf("%s: %.3f\n", name, Median(timeRatios));
    std::printf("%s_rss: %.3f\n", name, Median(rssRatios));
    std::printf("%s_ms: %.1f\n", name, Median(timesA) * 1000);
    return 0;
}
