#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the real program in hostile surroundings and checks that it starts, ends on a signal
# and leaves a whole record behind. Usage: exe_faults.sh path/to/ondrix path/to/Ondrix.txt
set -u
program=$1
about=$2
export QT_QPA_PLATFORM=offscreen
unset XDG_CONFIG_HOME
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

. "$(dirname "$0")/checks.sh"

# A copy of the program in a fresh folder of its own.
install_copy() {
    dir=$work/$1
    mkdir -p "$dir"
    cp "$program" "$dir/ondrix"
    cp "$(dirname "$program")/ondrix-window" "$(dirname "$program")/ondrix-cli" "$(dirname "$program")/ondrix-vector.so" "$dir/"
    cp "$about" "$dir/Ondrix.txt"
    chmod 755 "$dir"
    echo "$dir"
}

# Whether the program catches signals yet: its first socket is the one signals are written to.
catches_signals() {  # pid
    ls -l "/proc/$1/fd" 2>/dev/null | grep -q 'socket:'
}

# Starts the program (as $run_as when set), sets $pid and waits until it catches signals and has
# its settings file.
start() {  # folder, settings file to wait for
    ${run_as:-} "$1/ondrix" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 200); do
        [ -e "$2" ] && catches_signals "$pid" && break
        sleep 0.05
    done
    sleep 0.2
}

stop() {  # pid, signal
    kill -"${2:-TERM}" "$1"
    wait "$1"
}

size_of() { wc -c <"$1" | tr -d ' '; }

# The record of birth date 30000 (18 February 1982), current date 31000 and six colours.
distinct_record() {
    printf '\000\000\000\000\000\114\335\100\000\000\000\000\000\106\336\100' >"$1"
    printf '\000\000\000\000\001\002\003\000\004\005\006\000\007\010\011\000\012\013\014\000\015\016\017\000\020\021\022\000' >>"$1"
}

# Signals close the window as the close box does, and the record is saved.
for signal in TERM INT HUP; do
    dir=$(install_copy "signal-$signal")
    start "$dir" "$dir/Ondrix.dat"
    stop "$pid" $signal
    code=$?
    check "SIG$signal ends the program normally" [ "$code" -eq 0 ]
    check "SIG$signal saves a whole record" [ "$(size_of "$dir/Ondrix.dat")" -eq 44 ]
done

# A signal in the middle of start-up waits for the window and still ends in a save.
dir=$(install_copy signal-early)
"$dir/ondrix" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 200); do
    catches_signals "$pid" && break
    sleep 0.01
done
stop "$pid"
code=$?
check "a signal during start-up ends the program normally" [ "$code" -eq 0 ]
check "a signal during start-up still saves a whole record" [ "$(size_of "$dir/Ondrix.dat")" -eq 44 ]

# A saved record comes back unchanged through a run that changes nothing.
dir=$(install_copy roundtrip)
distinct_record "$dir/Ondrix.dat"
cp "$dir/Ondrix.dat" "$work/expected.dat"
start "$dir" "$dir/Ondrix.dat"
stop "$pid"
check "an untouched run leaves the loaded record as it was" cmp -s "$dir/Ondrix.dat" "$work/expected.dat"

# The About text in every bad shape still lets start-up finish: a FIFO once blocked it for
# ever, /dev/zero grew memory without end, a sparse 4 GiB file aborted it, and a long unbroken
# run took minutes to lay out.
for shape in missing empty unreadable nul not-utf8 fifo dev-zero sparse-4g nul-1mib; do
    dir=$(install_copy "about-$shape")
    case $shape in
        missing) rm "$dir/Ondrix.txt" ;;
        empty) : >"$dir/Ondrix.txt" ;;
        unreadable) rm "$dir/Ondrix.txt"; mkdir "$dir/Ondrix.txt" ;;
        nul) printf 'before\000after\n' >"$dir/Ondrix.txt" ;;
        not-utf8) printf 'Ondrix \312\341\353\347\354\335\361\341 \377\n' >"$dir/Ondrix.txt" ;;
        fifo) rm "$dir/Ondrix.txt"; mkfifo "$dir/Ondrix.txt" ;;
        dev-zero) rm "$dir/Ondrix.txt"; ln -s /dev/zero "$dir/Ondrix.txt" ;;
        sparse-4g) truncate -s 4G "$dir/Ondrix.txt" ;;
        nul-1mib) head -c 1048576 /dev/zero >"$dir/Ondrix.txt" ;;
    esac
    start "$dir" "$dir/Ondrix.dat"
    stop "$pid"
    code=$?
    check "About text $shape: the program runs and ends normally" [ "$code" -eq 0 ]
    check "About text $shape: the record is saved" [ "$(size_of "$dir/Ondrix.dat")" -eq 44 ]
done

# A FIFO, or a device, in the settings file's place once hung start-up in its opening: it is
# treated as a folder that cannot be written.
for shape in fifo dev-null; do
    dir=$(install_copy "settings-$shape")
    case $shape in
        fifo) mkfifo "$dir/Ondrix.dat" ;;
        dev-null) ln -s /dev/null "$dir/Ondrix.dat" ;;
    esac
    home=$work/home-$shape
    mkdir -p "$home"
    HOME=$home start "$dir" "$home/.config/Ondrix/Ondrix.dat"
    stop "$pid"
    code=$?
    check "settings file $shape: the program runs and ends normally" [ "$code" -eq 0 ]
    check "settings file $shape: the record goes to the user's folder" \
        [ "$(size_of "$home/.config/Ondrix/Ondrix.dat")" -eq 44 ]
done

# The built program loads no library from the folder it is started in.
for binary in "$program" "$(dirname "$program")/ondrix-window" "$(dirname "$program")/ondrix-cli" \
              "$(dirname "$program")/ondrix-sound.so" "$(dirname "$program")/ondrix-vector.so"; do
    check "no run path in $(basename "$binary")" sh -c "! readelf -d '$binary' | grep -qE 'RUNPATH|RPATH'"
done
planted=$work/planted
mkdir -p "$planted"
printf '#include <stdio.h>\n#include <stdlib.h>\n__attribute__((constructor)) static void planted(void) { FILE *f = fopen(getenv("PLANTED_MARKER"), "w"); if (f) fclose(f); }\n' >"$planted/planted.c"
cc -shared -fPIC -o "$planted/libfontconfig.so.1" "$planted/planted.c"
dir=$(install_copy planted)
(cd "$planted" && PLANTED_MARKER="$planted/loaded" start "$dir" "$dir/Ondrix.dat" && stop "$pid")
check "a library planted in the starting folder is not loaded" [ ! -e "$planted/loaded" ]
check "started beside a planted library, the program still saves" [ "$(size_of "$dir/Ondrix.dat")" -eq 44 ]

# The record written at exit is flushed to the disk itself, so that a power cut keeps it.
dir=$(install_copy synced)
start "$dir" "$dir/Ondrix.dat"
strace -f -p "$pid" -e trace=fsync,fdatasync -o "$work/synced.strace" 2>/dev/null &
tracer=$!
sleep 0.5
stop "$pid"
wait "$tracer" 2>/dev/null
check "the record written at exit is flushed to the disk" grep -q 'fsync(' "$work/synced.strace"
check "and is whole" [ "$(size_of "$dir/Ondrix.dat")" -eq 44 ]

# A qt.conf beside the program, pointing the toolkit's plugins and translations elsewhere, is
# never read: the program carries its own.
dir=$(install_copy qtconf)
printf '[Paths]\nPrefix=/nonexistent\nPlugins=/nonexistent/plugins\nTranslations=/nonexistent/translations\n' >"$dir/qt.conf"
start "$dir" "$dir/Ondrix.dat" && stop "$pid"
check "started beside a planted qt.conf, the program finds its plugins and saves" [ "$(size_of "$dir/Ondrix.dat")" -eq 44 ]
check "the command line ignores it too" sh -c "'$dir/ondrix' --chart '$dir/x.png' --date 2001-04-30 2>/dev/null && [ -s '$dir/x.png' ]"

# Plugin folders planted beside the program are never even looked into, by the window or by the
# command line's drawing: the toolkit's debugging output names every folder it searches.
dir=$(install_copy plugins)
for kind in platforms platformthemes imageformats styles iconengines generic platforminputcontexts; do
    mkdir -p "$dir/$kind"
    printf 'not a library' >"$dir/$kind/libplanted.so"
done
QT_DEBUG_PLUGINS=1 "$dir/ondrix" >"$dir/window.log" 2>&1 &
pid=$!
for _ in $(seq 200); do
    [ -e "$dir/Ondrix.dat" ] && catches_signals "$pid" && break
    sleep 0.05
done
sleep 0.2
stop "$pid"
QT_DEBUG_PLUGINS=1 "$dir/ondrix" --chart "$dir/x.png" --date 2001-04-30 >"$dir/chart.log" 2>&1
check "the window searched the toolkit's plugin folders" grep -q 'checking directory path' "$dir/window.log"
check "but none beside itself" sh -c "! grep -F '$dir/' '$dir/window.log'"
check "the command line's drawing searched the toolkit's plugin folders" grep -q 'checking directory path' "$dir/chart.log"
check "but none beside itself" sh -c "! grep -F '$dir/' '$dir/chart.log'"
check "and drew the chart" [ -s "$dir/x.png" ]

# Printing and SVG files come from the program's own plugin, only from beside it: one in the
# starting folder is never loaded, so the SVG chart is refused, said, and nothing is written.
dir=$(install_copy vector)
mkdir "$dir/start"
mv "$dir/ondrix-vector.so" "$dir/start/"
(cd "$dir/start" && "$dir/ondrix" --chart "$dir/x.svg" --date 2001-04-30 2>"$dir/svg.log")
code=$?
check "without its plugin beside it, the program refuses an SVG chart" sh -c "[ $code -eq 1 ] && [ ! -e '$dir/x.svg' ]"
check "and says why" grep -q "drawing could not be made: SVG files need ondrix-vector.so beside the program" "$dir/svg.log"
mv "$dir/start/ondrix-vector.so" "$dir/"
check "with the plugin beside it, the SVG is drawn" sh -c "'$dir/ondrix' --chart '$dir/x.svg' --date 2001-04-30 && xmllint --noout '$dir/x.svg'"

# When the display goes away, the settings are saved before the program ends.
if command -v Xvfb >/dev/null; then
    dir=$(install_copy display-lost)
    . "$(dirname "$0")/support/xvfb.sh"
    start_xvfb 800x600x24 "$work"
    QT_QPA_PLATFORM=xcb start "$dir" "$dir/Ondrix.dat"
    check "under X11 the program starts with an empty settings file" [ "$(size_of "$dir/Ondrix.dat")" -eq 0 ]
    kill -KILL "$xvfb"
    wait "$pid"
    check "the display gone, the record is saved" [ "$(size_of "$dir/Ondrix.dat")" -eq 44 ]
    unset DISPLAY
else
    echo "SKIP: no Xvfb, the display's loss is not tried"
fi

# A program folder the user cannot write: the settings go to the user's configuration folder.
dir=$(install_copy readonly)
home=$work/home
mkdir -p "$home"
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$home"
    run_as="setpriv --reuid=nobody --regid=nogroup --clear-groups"
else
    chmod 555 "$dir"
    run_as=""
fi
config=$home/.config/Ondrix/Ondrix.dat
HOME=$home start "$dir" "$config"
stop "$pid"
check "unwritable folder: nothing is written beside the program" [ ! -e "$dir/Ondrix.dat" ]
check "unwritable folder: the record goes to the user's folder" [ "$(size_of "$config")" -eq 44 ]
distinct_record "$config"
cp "$config" "$work/expected.dat"
HOME=$home start "$dir" "$config"
stop "$pid"
check "unwritable folder: the settings survive a restart" cmp -s "$config" "$work/expected.dat"

# A record left in that folder is carried over to the user's folder, once.
dir=$(install_copy readonly-kept)
distinct_record "$dir/Ondrix.dat"
[ "$(id -u)" -eq 0 ] || chmod 555 "$dir"
home=$work/home-kept
mkdir -p "$home"
[ "$(id -u)" -eq 0 ] && chown nobody "$home"
config=$home/.config/Ondrix/Ondrix.dat
HOME=$home start "$dir" "$config"
stop "$pid"
check "unwritable folder: its record is carried to the user's folder" cmp -s "$config" "$work/expected.dat"

# A record the user cannot read (another user's): the command line says that the defaults it uses
# are not the user's own; a readable record is read without a word.
dir=$(install_copy unreadable-record)
home=$work/home-unreadable
mkdir -p "$home/.config/Ondrix"
distinct_record "$home/.config/Ondrix/Ondrix.dat"
[ "$(id -u)" -eq 0 ] && chown -R nobody "$home" && chown root "$home/.config/Ondrix/Ondrix.dat"
chmod 000 "$home/.config/Ondrix/Ondrix.dat"
legend=$(HOME=$home ${run_as:-} "$dir/ondrix" --legend 2>"$work/unreadable.err")
check "unreadable record: the command line says so" grep -q "Ondrix.dat could not be read; the defaults are used" "$work/unreadable.err"
check "unreadable record: the legend is still printed" [ -n "$legend" ]
chmod 644 "$home/.config/Ondrix/Ondrix.dat"
HOME=$home ${run_as:-} "$dir/ondrix" --legend >/dev/null 2>"$work/readable.err"
check "readable record: nothing is said" [ ! -s "$work/readable.err" ]
chmod 000 "$home/.config/Ondrix"
HOME=$home ${run_as:-} "$dir/ondrix" --legend >/dev/null 2>"$work/unsearchable.err"
check "a folder that may not be looked into: the command line says so" grep -q "could not be read; the defaults are used" "$work/unsearchable.err"
chmod 755 "$home/.config/Ondrix"
run_as=""

# Two copies at once: each writes a whole record, and the one that ends last decides.
for last in first second; do
    dir=$(install_copy "two-$last")
    start "$dir" "$dir/Ondrix.dat"      # loads the defaults
    first=$pid
    distinct_record "$dir/Ondrix.dat"
    start "$dir" "$dir/Ondrix.dat"      # loads the distinct record
    second=$pid
    sleep 0.5
    if [ $last = first ]; then stop "$second"; stop "$first"; else stop "$first"; stop "$second"; fi
    check "two copies: the record is whole" [ "$(size_of "$dir/Ondrix.dat")" -eq 44 ]
    if [ $last = first ]; then
        check "two copies: the first, ending last, decides" sh -c "! cmp -s '$dir/Ondrix.dat' '$work/expected.dat'"
    else
        check "two copies: the second, ending last, decides" cmp -s "$dir/Ondrix.dat" "$work/expected.dat"
    fi
done

finish
