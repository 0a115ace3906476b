// What assistive tools read of the chart: a chart, not a filler.
#pragma once

namespace ondrix {

// Install once, before any window is made.
void InstallAccessibleChart();

}  // namespace ondrix
