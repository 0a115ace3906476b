#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the Debian package from a build folder and checks its files, its dependencies and
# that the program runs from the unpacked tree through bin/ondrix.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/checks.sh"

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
dpkg-deb -c "$deb" | awk '{print $6 ($7 ? " " $7 " " $8 : "")}' >"$work/files"
for f in ./usr/lib/ondrix/Ondrix.installed ./usr/lib/ondrix/ondrix ./usr/lib/ondrix/ondrix-window ./usr/lib/ondrix/ondrix-cli ./usr/lib/ondrix/Ondrix.txt \
         ./usr/lib/ondrix/ondrix-sound.so ./usr/lib/ondrix/ondrix-vector.so \
         ./usr/share/man/man1/ondrix.1.gz ./usr/share/bash-completion/completions/ondrix \
         "./usr/bin/ondrix -> ../lib/ondrix/ondrix" \
         ./usr/share/applications/org.example.Ondrix.desktop \
         ./usr/share/metainfo/org.example.Ondrix.metainfo.xml \
         ./usr/lib/ondrix/ondrix-search ./usr/share/dbus-1/services/org.example.Ondrix.SearchProvider.service \
         ./usr/share/gnome-shell/search-providers/org.example.Ondrix.search-provider.ini \
         ./usr/share/krunner/dbusplugins/org.example.Ondrix.desktop; do
    check "package holds $f" grep -qxF "$f" "$work/files"
done
for size in 16 32 48 64 128 256; do
    check "package holds the ${size}px icon" \
        grep -qxF "./usr/share/icons/hicolor/${size}x${size}/apps/org.example.Ondrix.png" "$work/files"
done
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libqt6dbus6 libqt6multimedia6 libstdc++6 qt6-qpa-plugins \
           qt6-wayland qt6-translations-l10n fonts-liberation; do
    check "package depends on $dep" sh -c "echo '$depends' | grep -q '$dep'"
done

# Unpacked, the program starts through its link and finds its own folder behind it. The tree is
# writable, but it is an installed copy: the settings go to the user's folder, never beside it.
dpkg-deb -x "$deb" "$work/root"
check "the bus starts the packaged program" \
    grep -qxF "Exec='/usr/bin/ondrix' --search-provider" "$work/root/usr/share/dbus-1/services/org.example.Ondrix.SearchProvider.service"
check "the installed program has no run path" sh -c "! readelf -d '$work/root/usr/lib/ondrix/ondrix' | grep -qE 'RUNPATH|RPATH'"
for plugin in ondrix-sound ondrix-vector; do
    check "the $plugin plugin has no run path" sh -c "! readelf -d '$work/root/usr/lib/ondrix/$plugin.so' | grep -qE 'RUNPATH|RPATH'"
done
# The printing and SVG plugin is found beside the installed program: an SVG chart through the link.
XDG_RUNTIME_DIR=$work HOME=$work "$work/root/usr/bin/ondrix" --chart "$work/chart.svg" --date 2001-04-30 >/dev/null 2>&1
check "the installed program writes an SVG chart that xmllint reads" xmllint --noout "$work/chart.svg"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work HOME=$work "$work/root/usr/bin/ondrix" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 100); do
    [ -e "$work/.config/Ondrix/Ondrix.dat" ] && break
    sleep 0.05
done
sleep 0.3
kill -TERM $pid
wait $pid
check "the unpacked program runs and ends normally" [ $? -eq 0 ]
check "the installed program saved its settings in the user's folder" \
    [ "$(wc -c <"$work/.config/Ondrix/Ondrix.dat")" -eq 44 ]
check "nothing was written beside the installed program" [ ! -e "$work/root/usr/lib/ondrix/Ondrix.dat" ]

finish
