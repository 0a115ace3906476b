// SPDX-License-Identifier: MIT
// Start-up and shutdown of the program, with the window's part as hooks.
#pragma once

#include <chrono>
#include <filesystem>

#include "core/appstate.h"

namespace ondrix {

enum class DateGroup { Current, Birth };

// The window's steps of start-up, as an interface the main window implements.
// Each does nothing until overridden, so the core starts and stops without a window.
class WindowSteps {
public:
    virtual ~WindowSteps() = default;
    // Writes the date's month, day and year into the group's fields, in this order; each write
    // runs the field's change handling.
    virtual void FillDateFields(DateGroup, std::chrono::year_month_day) {}
    virtual void ShowWindow() {}
    virtual void PlaceFrames() {}
    virtual void LoadAboutText() {}
    virtual void ShowFirstColorSlot() {}
    virtual void HideFrames() {}
    virtual void SelectAboutTab() {}
};

// Runs the twelve start-up steps in order; the settings come from "Ondrix.dat" in settingsFolder.
// False when that file cannot be written, so that the session's changes would be lost.
bool Form_Load(AppState &state, const std::filesystem::path &settingsFolder, WindowSteps &window);

// Writes the record of the state; false when it could not be saved.
[[nodiscard]] bool Form_Unload(const AppState &state, const std::filesystem::path &settingsFolder);

}  // namespace ondrix
