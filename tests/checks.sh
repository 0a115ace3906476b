# SPDX-License-Identifier: MIT
# Sourced by the test scripts: named checks and the closing count.
passed=0
failed=0

check() {  # name, then a command that must succeed
    name=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok - $name"
    else
        failed=$((failed + 1))
        echo "not ok - $name"
    fi
}

# Prints the count in the form CTest's log readers know; fails when any check failed.
finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
