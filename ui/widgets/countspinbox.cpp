// SPDX-License-Identifier: MIT
#include "ui/widgets/countspinbox.h"

namespace ondrix {

namespace {

constexpr int kTyped = 999;  // what the box takes: any three digits

}  // namespace

CountSpinBox::CountSpinBox(int lowest, int highest, QWidget *parent) : QSpinBox(parent), lowest_(lowest), highest_(highest)
{
    setRange(0, kTyped);
}

}  // namespace ondrix
