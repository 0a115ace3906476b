// SPDX-License-Identifier: MIT
// Writes the reminder's desktop entry as the program does, for a program at PATH.
// Usage: write_reminder_entry PATH FILE; exits 3 when no entry can name PATH.
#include <fstream>
#include <iostream>

#include "storage/reminderentry.h"

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::cerr << "usage: write_reminder_entry PATH FILE\n";
        return 2;
    }
    const auto entry = ondrix::ReminderEntryText(argv[1]);
    if (!entry)
        return 3;
    std::ofstream out(argv[2], std::ios::binary);
    out << *entry;
    return out.flush() ? 0 : 1;
}
