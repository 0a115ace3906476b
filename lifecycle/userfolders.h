// The user's folders as the environment should name them, put right before anything reads them.
#pragma once

namespace ondrix {

// HOME unset, empty or not a folder is taken from the password database; an XDG_CONFIG_HOME
// that is not an absolute path is dropped, as the XDG rules say. Call before the settings folder
// is chosen.
void SettleUserFolders();

}  // namespace ondrix
