// Any bytes as "Ondrix.dat" for the whole program without a screen: start-up, the Graph tab,
// a few steps chosen by the input's last bytes, and shutdown, which must save a sound record.
#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzzsupport.h"
#include "storage/settingsfile.h"
#include "ui/programstart.h"
#include "ui/fonts.h"
#include "ui/frmmain.h"
#include "ui/graphpage.h"
#include "ui/chartview.h"
#include "ui/coloreditor.h"
#include "ui/dateentry.h"
#include "ui/settingspage.h"

#include <QTabWidget>

using namespace ondrix;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static ProgramStart start(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const FuzzFolder folder;
    const std::filesystem::path &here = folder.path();
    {
        std::ofstream out(here / kSettingsFileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    }
    frmMain window(here, here);
    window.Form_Load();
    // Gone, so that only the save at shutdown can bring it back.
    std::filesystem::remove(here / kSettingsFileName);
    window.TabStrip1->setCurrentIndex(1);
    GraphPage &graph = *window.graphPage;
    const std::size_t steps = std::min<std::size_t>(size > 44 ? size - 44 : 0, 8);
    for (std::size_t i = size - steps; i < size; ++i) {
        switch (data[i] % 9) {
        case 0: graph.cmdDayBack_Click(); break;
        case 1: graph.cmdDayForth_Click(); break;
        case 2: graph.cmdMonthBack_Click(); break;
        case 3: graph.cmdMonthForth_Click(); break;
        case 4: graph.cmdYearBack_Click(); break;
        case 5: graph.cmdYearForth_Click(); break;
        case 6: graph.cmdReset_Click(); break;
        case 7: window.settingsPage->dateEntry->cmdSystemDate_Click(); break;
        default: window.TabStrip1->setCurrentIndex(data[i] % 3); break;
        }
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
