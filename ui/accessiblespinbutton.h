// What assistive tools read of a spin button: the month, day or year it shows.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace ondrix {

// Spin buttons hold their values negated, so that the toolkit's upper arrow raises them; without
// this, a screen reader would hear "−10 in −12 to −1" for the tenth month. Install once, before
// any window is made.
void InstallAccessibleSpinButtons();

}  // namespace ondrix
