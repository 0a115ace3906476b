# SPDX-License-Identifier: MIT
# Run by cmake --install (and cpack): the session bus's entry that starts the desktop's search.
# Its Exec names the program where it is installed now, so it is written here and not when the
# build is configured. Set by the caller: ONDRIX_SEARCH_BUS_NAME, ONDRIX_SERVICE_DIR (under the
# prefix) and ONDRIX_PROGRAM (the program the user runs, under the prefix).
set(program "${CMAKE_INSTALL_PREFIX}/${ONDRIX_PROGRAM}")
# The bus reads the file as a desktop entry, where a backslash starts an escape, and then Exec as a
# shell would: in single quotes, spaces, $ and " are the path's own. A quote or a backslash in the
# prefix could not be written so; a line break could not be written at all.
if(program MATCHES "['\\\n]")
    message(FATAL_ERROR "The session bus cannot start a program whose path holds a quote, a backslash or a line break: ${program}")
endif()
set(service "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${ONDRIX_SERVICE_DIR}/${ONDRIX_SEARCH_BUS_NAME}.service")
message(STATUS "Installing: ${service}")
file(WRITE "${service}" "[D-BUS Service]\nName=${ONDRIX_SEARCH_BUS_NAME}\nExec='${program}' --search-provider\n")
