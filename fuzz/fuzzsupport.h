// SPDX-License-Identifier: MIT
// What the fuzz targets share beyond the tests' temporary folder: the check that stops a run.
#pragma once


// Stops the run, so that libFuzzer reports the input, when a promise is broken.
inline void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}
