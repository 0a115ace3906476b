#!/bin/sh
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
check "an untouched run writes the loaded record back" cmp -s "$dir/Ondrix.dat" "$work/expected.dat"

# The About text in every bad shape still lets start-up finish.
for shape in missing empty unreadable nul not-utf8; do
    dir=$(install_copy "about-$shape")
    case $shape in
        missing) rm "$dir/Ondrix.txt" ;;
        empty) : >"$dir/Ondrix.txt" ;;
        unreadable) rm "$dir/Ondrix.txt"; mkdir "$dir/Ondrix.txt" ;;
        nul) printf 'before\000after\n' >"$dir/Ondrix.txt" ;;
        not-utf8) printf 'Ondrix \312\341\353\347\354\335\361\341 \377\n' >"$dir/Ondrix.txt" ;;
    esac
    start "$dir" "$dir/Ondrix.dat"
    stop "$pid"
    code=$?
    check "About text $shape: the program runs and ends normally" [ "$code" -eq 0 ]
    check "About text $shape: the record is saved" [ "$(size_of "$dir/Ondrix.dat")" -eq 44 ]
done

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
