#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs whatever Debian packages of tools/packages.txt (or $PACKAGES_FILE) are missing.
set -eu
list=${PACKAGES_FILE:-"$(dirname "$0")/packages.txt"}
missing=""
for pkg in $(grep -v '^#' "$list"); do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $pkg"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends $missing
