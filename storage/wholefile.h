// SPDX-License-Identifier: MIT
// Writing a file whole or not at all: what every save and export of the window and the command
// line writes through. A regular file (or none) is replaced whole; a FIFO, a character device or
// a terminal is written into as it is; anything else is refused, and said why.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondrix {

class WholeFile {
public:
    enum class Mode {
        Whole,               // beside the target, renamed over it only when complete
        InPlaceWhereNeeded,  // the same, or over the file itself where its folder cannot be written
    };

    // What stood in the way; the callers put it in their words and language.
    enum class Problem {
        None,
        Folder,        // the target is a folder
        NotAFile,      // a disk, a socket or anything else that is neither a file nor a stream
        ProgramsOwn,   // one of the files the program keeps (its record, its people)
        NoReader,      // a FIFO nobody reads from
        Short,         // only part of it could be written; the disk may be full
        System,        // the system refused, for the reason in systemError
    };

    struct Result {
        Problem problem = Problem::None;
        int systemError = 0;  // errno, for Problem::System

        explicit operator bool() const { return problem == Problem::None; }
    };

    struct Options {
        Mode mode = Mode::Whole;
        // Files that are never a target, whatever name or link reaches them.
        std::vector<std::filesystem::path> keptOff;
        // A FIFO nobody reads from yet is waited on (as the shell does), instead of refused.
        bool waitForReader = false;
    };

    [[nodiscard]] static Result Write(const std::filesystem::path &file, std::string_view bytes, const Options &options);
    [[nodiscard]] static Result Write(const std::filesystem::path &file, std::string_view bytes) { return Write(file, bytes, Options()); }

    // Into an open descriptor (standard output), all of it; a closed pipe is a failure, not a signal.
    [[nodiscard]] static Result WriteInto(int fd, std::string_view bytes);

    // The problem in plain English, for the command line: "it is a folder", …
    static std::string Reason(const Result &result);

    // Where a chain of links ends: the file a whole replacement writes, so that a link stays a
    // link. Nothing for a loop or a link that cannot be read.
    static std::optional<std::filesystem::path> ThroughLinks(std::filesystem::path file);

    // The files the program keeps in its settings folder, which no export may replace: the
    // record, the people list and the view settings. (It keeps no calendar: an export is the
    // user's file.)
    static std::vector<std::filesystem::path> ProgramsOwnFiles(const std::filesystem::path &settingsFolder);
};

}  // namespace ondrix
