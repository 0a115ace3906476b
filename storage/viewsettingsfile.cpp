// SPDX-License-Identifier: MIT
#include "storage/viewsettingsfile.h"


#include <array>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "storage/boundedread.h"
#include "storage/wholefile.h"

namespace ondrix {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::pair<SweepSpeed, const char *>, 3> kSpeedNames{
    {{SweepSpeed::Slow, "slow"}, {SweepSpeed::Normal, "normal"}, {SweepSpeed::Fast, "fast"}}};

constexpr double kLowestPitch = 55, kHighestPitch = 3520;

bool SoundRange(double low, double high) { return low >= kLowestPitch && high <= kHighestPitch && high >= 2 * low; }

// Never copied: a copy recurses once per level, and a hostile file nested thousands deep would
// overflow the stack (parsing and freeing it do not recurse).
nlohmann::json Parsed(std::string_view text)
{
    nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object())
        return nlohmann::json::object();
    return document;
}


// Deeper than the program's own settings by far; another program's members may nest this much.
constexpr int kDeepestKept = 32;

// Whether the document nests deeper than limit, found without recursion however deep it goes.
bool DeeperThan(const nlohmann::json &document, int limit)
{
    std::vector<std::pair<const nlohmann::json *, int>> open{{&document, 0}};
    while (!open.empty()) {
        const auto [value, depth] = open.back();
        open.pop_back();
        if (depth > limit)
            return true;
        if (value->is_structured())
            for (const nlohmann::json &child : *value)
                open.emplace_back(&child, depth + 1);
    }
    return false;
}

// The Days window's options, each one kept only when it is of its kind and one the window offers.
DaysOptions DaysOptionsFrom(const nlohmann::json &document)
{
    DaysOptions options;
    const auto days = document.find("daysWindow");
    if (days == document.end() || !days->is_object())
        return options;
    if (const auto span = days->find("span"); span != days->end() && span->is_number_integer() &&
                                              span->get<std::int64_t>() >= 0 && span->get<std::int64_t>() <= 366 &&
                                              IsDaysSpan(static_cast<int>(span->get<std::int64_t>())))
        options.span = static_cast<int>(span->get<std::int64_t>());
    if (const auto crucial = days->find("crucialOnly"); crucial != days->end() && crucial->is_boolean())
        options.crucialOnly = crucial->get<bool>();
    if (const auto more = days->find("moreCycles"); more != days->end() && more->is_boolean())
        options.moreCycles = more->get<bool>();
    return options;
}

// The program's own settings into the document, over what it held of them.
void WriteInto(nlohmann::json &document, const ViewSettings &settings)
{
    nlohmann::json &sound = document["sound"];
    if (!sound.is_object())
        sound = nlohmann::json::object();
    for (const auto &[value, name] : kSpeedNames)
        if (value == settings.sweepSpeed)
            sound["speed"] = name;
    sound["lowHz"] = settings.sweepPitch.lowHz;
    sound["highHz"] = settings.sweepPitch.highHz;
    nlohmann::json &days = document["daysWindow"];
    if (!days.is_object())
        days = nlohmann::json::object();
    days["span"] = settings.days.span;
    days["crucialOnly"] = settings.days.crucialOnly;
    days["moreCycles"] = settings.days.moreCycles;
}

}  // namespace

ViewSettings ViewSettingsFromJson(std::string_view text)
{
    ViewSettings settings;
    const nlohmann::json document = Parsed(text);
    settings.days = DaysOptionsFrom(document);
    const auto sound = document.find("sound");
    if (sound == document.end() || !sound->is_object())
        return settings;
    if (const auto speed = sound->find("speed"); speed != sound->end() && speed->is_string())
        for (const auto &[value, name] : kSpeedNames)
            if (speed->get_ref<const std::string &>() == name)
                settings.sweepSpeed = value;
    const auto low = sound->find("lowHz"), high = sound->find("highHz");
    if (low != sound->end() && high != sound->end() && low->is_number() && high->is_number() &&
        SoundRange(low->get<double>(), high->get<double>()))
        settings.sweepPitch = {low->get<double>(), high->get<double>()};
    return settings;
}

std::string ViewSettingsToJson(const ViewSettings &settings, std::string_view existing)
{
    nlohmann::json document = Parsed(existing);
    // What else the file holds is kept only while it nests to a sane depth: a hostile file nested
    // thousands deep would be written back thousands of indents wide, gigabytes of them.
    if (DeeperThan(document, kDeepestKept))
        document = nlohmann::json::object();
    WriteInto(document, settings);
    // Written so that it is read again: indented, unless that takes it past the bound; then on
    // one line; past the bound even so, the program's own settings alone.
    std::string text = document.dump(2) + "\n";
    if (text.size() > kLargestViewSettingsFile)
        text = document.dump() + "\n";
    if (text.size() > kLargestViewSettingsFile) {
        document = nlohmann::json::object();
        WriteInto(document, settings);
        text = document.dump(2) + "\n";
    }
    return text;
}

ViewSettings ReadViewSettings(const fs::path &folder) { return ViewSettingsFromJson(ReadBounded(folder / kViewSettingsFileName, kLargestViewSettingsFile).WholeOrNothing()); }

bool SaveViewSettings(const fs::path &folder, const ViewSettings &settings, std::string *error)
{
    const fs::path file = folder / kViewSettingsFileName;
    const WholeFile::Result written = WholeFile::Write(file, ViewSettingsToJson(settings, ReadBounded(file, kLargestViewSettingsFile).WholeOrNothing()));
    if (!written && error)
        *error = WholeFile::Reason(written);
    return static_cast<bool>(written);
}

}  // namespace ondrix
