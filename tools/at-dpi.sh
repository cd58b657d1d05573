#!/usr/bin/env bash
# Runs a command with Wine at another screen resolution (96, 144 or 192 DPI), on the current
# display, and removes everything it made afterwards.
#   tools/at-dpi.sh DPI COMMAND [ARGS...]
# Wine reads the DPI (HKCU\Control Panel\Desktop, LogPixels) once, when its server starts, and
# has one DPI for every program of a prefix: the command gets a prefix of its own, a copy of the
# project's registry with that DPI that shares the project's drive C:, and a server of its own.
# The project's prefix and its server stay as they are, so other tests can run meanwhile.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[ $# -ge 2 ] || die "usage: at-dpi.sh DPI COMMAND [ARGS...]"
dpi=$1
shift
case $dpi in
  96 | 144 | 192) ;;
  *) die "DPI must be 96, 144 or 192, not '$dpi'" ;;
esac
choose_wine_road
prefix_ready || die "no Wine prefix at $PROJECT_PREFIX: run tools/setup.sh first"
display_reachable || die "no display: run it under tools/virtual-display.sh"

copy=$(mktemp -d "$BUILD_ROOT/prefix-${dpi}dpi.XXXXXX")
# Registered before the server is started, so it runs after the server has been ended.
add_cleanup "rm -rf '$copy'"
cp -p "$PROJECT_PREFIX"/*.reg "$PROJECT_PREFIX/.update-timestamp" "$copy/"
cp -P -r "$PROJECT_PREFIX/dosdevices" "$copy/"
ln -s "$PROJECT_PREFIX/drive_c" "$copy/drive_c"
# The value goes first into the key's block, after the line of its own that may follow the key.
sed -i -e '/^"LogPixels"=/d' \
  -e "/^\[Control Panel\\\\\\\\Desktop\]/{n;s/\$/\n\"LogPixels\"=dword:$(printf '%08x' "$dpi")/}" \
  "$copy/user.reg"
grep -q "^\"LogPixels\"=dword:$(printf '%08x' "$dpi")" "$copy/user.reg" ||
  die "could not set LogPixels in $copy/user.reg"

export WINEPREFIX=$copy
start_wineserver
status=0
"$@" || status=$?
exit "$status"
