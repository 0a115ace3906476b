// SPDX-License-Identifier: MIT
// Marks the moments of a probe's start-up on standard error when ONDRIX_PHASES is set, as
// "phase NAME MS" on the monotonic clock, which bench/phases.py shares with the probe's parent.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>

inline void MarkPhase(const char *name)
{
    static const bool marking = std::getenv("ONDRIX_PHASES") != nullptr;
    if (!marking)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "phase %s %.3f\n", name, double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6);
}
