// SPDX-License-Identifier: MIT
#include "lifecycle/lifecycle.h"

#include "storage/settingsfile.h"

namespace ondrix {

namespace {

void FillFrom(WindowSteps &window, DateGroup group, DateSerial date)
{
    window.FillDateFields(group, CalendarDateOf(date));
}

}  // namespace

bool Form_Load(AppState &state, const std::filesystem::path &settingsFolder, WindowSteps &window)
{
    state.ActivePage = 1;
    bool keepable = false;
    const SettingsRecord loaded = LoadSettings(settingsFolder, &keepable);
    // A date the fields cannot show (the chart is saved wherever it was stepped) comes back within
    // their years, so that the fields, the days-lived line and the chart agree from the start.
    state.BirthDate = WithinFieldYears(loaded.BirthDate);
    state.CurrentDate = WithinFieldYears(loaded.CurrentDate);
    FillFrom(window, DateGroup::Current, state.CurrentDate);
    FillFrom(window, DateGroup::Birth, state.BirthDate);
    state.Colors = loaded.Colors;
    window.ShowWindow();
    window.PlaceFrames();
    window.LoadAboutText();
    window.ShowFirstColorSlot();
    window.HideFrames();
    window.SelectAboutTab();
    return keepable;
}

bool Form_Unload(const AppState &state, const std::filesystem::path &settingsFolder)
{
    SettingsRecord record;
    record.BirthDate = state.BirthDate;
    record.CurrentDate = state.CurrentDate;
    record.Colors = state.Colors;
    return SaveSettings(settingsFolder, record);
}

}  // namespace ondrix
