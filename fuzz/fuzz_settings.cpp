// SPDX-License-Identifier: MIT
// Any bytes as "Ondrix.dat": loading makes them sound, saving writes a sound record over
// the first 44 bytes and leaves the rest of the file alone.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "tempfolder.h"
#include "storage/settingsfile.h"

using namespace ondrix;

// Loads arbitrary bytes and checks that the values are in range. Saving must then write exactly
// the encoded record at the start of the file and keep any bytes beyond it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TempFolder folder;
    const auto file = folder.path() / kSettingsFileName;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    }
    const SettingsRecord loaded = LoadSettings(folder.path());
    Require(IsSupportedDate(loaded.BirthDate) && IsSupportedDate(loaded.CurrentDate));
    for (ColorRef color : loaded.Colors)
        Require(color >= 0 && color <= 0xFFFFFF);

    Require(SaveSettings(folder.path(), loaded));
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> after{std::istreambuf_iterator<char>(in), {}};
    // A file shorter than a record grows to a whole one, and a longer file keeps its length.
    Require(after.size() == std::max<std::size_t>(size, kSettingsRecordSize));
    const SettingsBytes expected = EncodeSettings(loaded);
    Require(std::equal(expected.begin(), expected.end(), after.begin()));
    for (std::size_t i = kSettingsRecordSize; i < size; ++i)
        Require(after[i] == data[i]);
    // Reading the saved record again gives the same values, so encoding and decoding agree.
    Require(SettingsFromBytes({after.data(), kSettingsRecordSize}) == loaded);
    return 0;
}
