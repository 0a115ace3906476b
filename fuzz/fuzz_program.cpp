// SPDX-License-Identifier: MIT
// Any bytes as "Ondrix.dat" for the whole program without a screen: start-up, the Graph tab,
// a few steps chosen by the input's last bytes, and shutdown, which must save a sound record.
#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QPushButton>
#include <QTabWidget>

#include "fuzzsupport.h"
#include "storage/settingsfile.h"
#include "tempfolder.h"
#include "ui/window/frmmain.h"
#include "ui/window/programstart.h"

using namespace ondrix;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static ProgramStart start(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TempFolder folder;
    const std::filesystem::path &here = folder.path();
    {
        std::ofstream out(here / kSettingsFileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    }
    frmMain window(here, here);
    window.Form_Load();
    // Gone, so that only the save at shutdown can bring it back.
    std::filesystem::remove(here / kSettingsFileName);
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("TabStrip1"));
    tabs->setCurrentIndex(1);
    const char *buttons[] = {"cmdDayBack", "cmdDayForth", "cmdMonthBack", "cmdMonthForth",
                             "cmdYearBack", "cmdYearForth", "cmdReset", "cmdSystemDate"};
    const std::size_t steps = std::min<std::size_t>(size > 44 ? size - 44 : 0, 8);
    for (std::size_t i = size - steps; i < size; ++i) {
        if (data[i] % 9 < 8)
            window.findChild<QPushButton *>(QLatin1String(buttons[data[i] % 9]))->click();
        else
            tabs->setCurrentIndex(data[i] % 3);
    }
    window.close();
    std::ifstream in(here / kSettingsFileName, std::ios::binary);
    SettingsBytes bytes{};
    in.read(reinterpret_cast<char *>(bytes.data()), bytes.size());
    Require(in.gcount() == static_cast<std::streamsize>(kSettingsRecordSize));
    const SettingsRecord saved = DecodeSettings(bytes);
    Require(IsSupportedDate(saved.BirthDate) && IsSupportedDate(saved.CurrentDate));
    for (ColorRef color : saved.Colors)
        Require(color >= 0 && color <= 0xFFFFFF);
    return 0;
}
