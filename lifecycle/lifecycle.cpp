#include "lifecycle/lifecycle.h"

#include "storage/settingsfile.h"

namespace ondrix {

namespace {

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
    state.BirthDate = loaded.BirthDate;
    state.CurrentDate = loaded.CurrentDate;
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
