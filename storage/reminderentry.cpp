// SPDX-License-Identifier: MIT
#include "storage/reminderentry.h"

#include <algorithm>

#include "core/textdecode.h"

namespace ondrix {

namespace {

// One argument of Exec: in double quotes, with ", `, $ and \ escaped by a backslash; % doubled,
// since it starts a field code; then the value escaped as any string value is, which doubles
// every backslash again (the rules apply the string escapes before the quoting).
std::string QuotedExecArgument(std::string_view argument)
{
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
        if (c == '%')
            quoted += '%';
    }
    quoted += '"';
    std::string value;
    for (const char c : quoted) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '\t')
            value += "\\t";
        else
            value += c;
    }
    return value;
}

}  // namespace

std::optional<std::string> ReminderEntryText(std::string_view program)
{
    // A line break would end the Exec line and start another; other controls have no escape.
    if (std::any_of(program.begin(), program.end(), [](char c) { return (c >= 0 && c < 0x20 && c != '\t') || c == 0x7F; }))
        return std::nullopt;
    if (!IsValidUtf8(program))
        return std::nullopt;
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Ondrix reminder\n"
           "Comment=Tells you at log-in when today is a crucial day\n"
           "Exec=" +
           QuotedExecArgument(program) +
           " --notify\n"
           "Icon=org.example.Ondrix\n"
           "NoDisplay=true\n"
           "X-GNOME-Autostart-enabled=true\n";
}

}  // namespace ondrix
