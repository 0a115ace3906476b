// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QPluginLoader>

#include "ui/export/vectordevices.h"
#include "ui/plugins/ownplugin.h"

namespace ondrix {

VectorDevices *LoadVectorDevices(QString *error)
{
    // Kept loaded for the process: the devices it makes are the plugin's code.
    static QPluginLoader loader;
    const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
    //: The plugin's kind: %1 in "no %1 plugin at %2" and the other reasons a plugin is refused.
    const char *kind = QT_TRANSLATE_NOOP("ondrix::OwnPlugin", "printing");
    return LoadOwnPlugin<VectorDevices>(loader, folder / kVectorPluginFileName, kind, error);
}

}  // namespace ondrix
