// What the fuzz targets share: a folder for each input, and the check that stops a run.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// Stops the run, so that libFuzzer reports the input, when a promise is broken.
inline void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// A fresh folder for one fuzz input, removed with everything in it afterwards, so that no run
// leaves anything behind in the temporary folder.
class FuzzFolder {
public:
    FuzzFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "ondrix-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path_ = pattern;
    }
    ~FuzzFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FuzzFolder(const FuzzFolder &) = delete;
    FuzzFolder &operator=(const FuzzFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};
