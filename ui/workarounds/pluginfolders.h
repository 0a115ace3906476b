// SPDX-License-Identifier: MIT
// Workaround: no plugins from the program's own folder.
//
// Works around: while the application object is constructed, Qt adds the folder of the program
// to its library paths and loads the platform plugin from them in the same constructor, so a
// platforms/, platformthemes/ or imageformats/ folder beside the program (in a folder it was
// unpacked into) would offer code that the program loads. Taking the folder out afterwards is too
// late, and a list set beforehand is replayed onto a fresh one that holds the folder again; but
// what the replay sees removed from a list that held the folder, it removes.
// Gains: only the system's plugin folder is searched (seen with QT_DEBUG_PLUGINS=1; Qt 6.4.2).
// Delete when: Qt leaves the program's folder out of its library paths on request.
#pragma once

namespace ondrix {

// Before the application object, which it must precede: the library paths without the program's
// own folder; false when the folder could not be told. QT_PLUGIN_PATH is left as the user set it.
bool KeepPluginsFromProgramFolder();

}  // namespace ondrix
