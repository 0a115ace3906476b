// SPDX-License-Identifier: MIT
// The names proposed for the files the user saves, one pattern for all: who, what, the date.
#pragma once

#include <string>
#include <string_view>

#include "core/dates.h"

namespace ondrix {

// Text made safe as a part of a file name: path separators, the characters file systems refuse
// (: * ? " < > |), controls and invisible format characters (a bidi override) become "_", and "&" becomes "+", so that no name steers a
// path or puts a shell's operator in the name; leading dots become "_", so that the file is not
// hidden. Letters of every script stay as they are.
std::string FileNamePart(std::string_view text);

// FileNamePart cut, between characters, to 200 bytes: with a date and a suffix after it, it stays
// within the 255 bytes a file's name may have.
std::string ShortFileNamePart(std::string_view text);

// "Anna and Ben chart 2026-12-13.png": who (the people's names, joined in the user's language;
// "Ondrix" when there are none), what ("chart", "days", "crucial days"), the date as ISO 8601
// writes it, and the suffix without its dot. Who is cut, between characters, to 200 bytes, so that
// the name stays within the 255 bytes a file's name may have.
std::string ProposedFileName(std::string_view who, std::string_view what, DateSerial date, std::string_view suffix);

}  // namespace ondrix
