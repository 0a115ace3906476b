// SPDX-License-Identifier: MIT
// Loads a plugin of the program's own: a library that holds what start-up must not load.
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>

class QPluginLoader;

namespace ondrix {

// The plugin's root object from the file at its full path; null, with the reason in the user's
// language, when the file is missing, belongs to another user, may be written by others, or is not
// such a plugin. The loader keeps it loaded, and once loaded the file is not looked at again; kind
// names the plugin in the reason, marked for translation in the context "ondrix::OwnPlugin"
// (QT_TRANSLATE_NOOP("ondrix::OwnPlugin", "sound")).
QObject *LoadOwnPlugin(QPluginLoader &loader, const std::filesystem::path &file, const char *kind, QString *error);

// The reason given when the file is a plugin, but not the one asked for.
QString NotThePlugin(const std::filesystem::path &file, const char *kind);

// The same, as the interface the plugin must offer.
template <class Interface>
Interface *LoadOwnPlugin(QPluginLoader &loader, const std::filesystem::path &file, const char *kind, QString *error)
{
    QObject *root = LoadOwnPlugin(loader, file, kind, error);
    auto *offered = qobject_cast<Interface *>(root);
    if (root && !offered && error)
        *error = NotThePlugin(file, kind);
    return offered;
}

}  // namespace ondrix
