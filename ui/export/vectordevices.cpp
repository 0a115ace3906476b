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
    return LoadOwnPlugin<VectorDevices>(loader, folder / kVectorPluginFileName, QT_TRANSLATE_NOOP("ondrix::OwnPlugin", "printing"), error);
}

}  // namespace ondrix
