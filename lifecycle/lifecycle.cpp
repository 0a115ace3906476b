#include "lifecycle/lifecycle.h"

#include <algorithm>

#include "storage/settingsfile.h"

namespace ondrix {

namespace {

// A date the fields cannot show (the chart can be stepped up to 9999, and is saved there) comes
// back as the same month and day of the fields' last year, or that month's last day, so that
// the fields, the days-lived line and the chart agree from the start.
DateSerial WithinFieldYears(DateSerial date)
{
    const CalendarParts parts = PartsOf(date);
    if (parts.year <= kLastFieldYear)
        return date;
    return *SerialFromParts(kLastFieldYear, parts.month,
                            std::min(parts.day, DaysInMonth(parts.month, kLastFieldYear)));
}

void FillFrom(WindowSteps &window, DateGroup group, DateSerial date)
{
    const CalendarParts parts = PartsOf(date);
    window.FillDateFields(group, parts.month, parts.day, parts.year);
}

}  // namespace

void Form_Load(AppState &state, const std::filesystem::path &settingsFolder, WindowSteps &window)
{
    state.ActivePage = 1;
    const SettingsRecord loaded = LoadSettings(settingsFolder);
    state.BirthDate = WithinFieldYears(loaded.BirthDate);
    state.CurrentDate = WithinFieldYears(loaded.CurrentDate);
    FillFrom(window, DateGroup::Current, state.CurrentDate);
    FillFrom(window, DateGroup::Birth, state.BirthDate);
    for (int slot = 1; slot <= 6; ++slot)
        state.Colors[slot] = loaded.Colors[slot];
    window.ShowWindow();
    window.PlaceFrames();
    window.LoadAboutText();
    window.ShowFirstColorSlot();
    window.HideFrames();
    window.SelectAboutTab();
}

bool Form_Unload(const AppState &state, const std::filesystem::path &settingsFolder)
{
    SettingsRecord record;
    record.BirthDate = state.BirthDate;
    record.CurrentDate = state.CurrentDate;
    for (int slot = 1; slot <= 6; ++slot)
        record.Colors[slot] = state.Colors[slot];
    return SaveSettings(settingsFolder, record);
}

}  // namespace ondrix
