// SPDX-License-Identifier: MIT
// Writes the crucial days calendar as the program exports it, for a reader outside the program.
// Usage: write_crucial_calendar BIRTH-SERIAL FIRST-SERIAL MONTHS STAMP FILE [CALENDAR-NAME]
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "storage/crucialcalendar.h"

int main(int argc, char *argv[])
{
    if (argc != 6 && argc != 7) {
        std::cerr << "usage: write_crucial_calendar BIRTH FIRST MONTHS STAMP FILE [CALENDAR-NAME]\n";
        return 2;
    }
    const std::string calendar = ondrix::CrucialDaysCalendar(std::atof(argv[1]), std::atof(argv[2]),
                                                             std::atoi(argv[3]), argv[4],
                                                             argc == 7 ? argv[6] : ondrix::kCrucialCalendarTitle);
    std::ofstream out(argv[5], std::ios::binary);
    out << calendar;
    return out.flush() ? 0 : 1;
}
