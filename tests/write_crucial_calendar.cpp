// Writes the crucial days calendar as the program exports it, for a reader outside the program.
// Usage: write_crucial_calendar BIRTH-SERIAL FIRST-SERIAL MONTHS STAMP FILE
#include <cstdlib>
#include <iostream>
#include <string>

#include "storage/crucialcalendar.h"

int main(int argc, char *argv[])
{
    if (argc != 6) {
        std::cerr << "usage: write_crucial_calendar BIRTH FIRST MONTHS STAMP FILE\n";
        return 2;
    }
    const std::string calendar = ondrix::CrucialDaysCalendar(std::atof(argv[1]), std::atof(argv[2]),
                                                             std::atoi(argv[3]), argv[4]);
    std::string error;
    if (!ondrix::WriteFileWhole(argv[5], calendar, &error)) {
        std::cerr << error << '\n';
        return 1;
    }
    return 0;
}
