#!/usr/bin/env bash
# Builds a demo program (the effects demo unless named), or the example program that uses the
# library alone, and shows it: on $DISPLAY when there is one; otherwise on a virtual display, where
# a tour of its windows is saved as PNG screenshots in screenshots/PROGRAM/. Runs the i686 build,
# or the x86_64 one where 32-bit programs cannot run.
#   tools/run.sh [tirval|lumboABC|example] [--docs] [--dpi 144|192]
#   --docs     also copies the screenshots into docs/screenshots/ for the README
#   --dpi N    tours at N DPI instead of 96, into screenshots/PROGRAM-Ndpi/, each name ending in
#              -Ndpi (not with --docs: the README's screenshots are taken at 96 DPI)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

usage="usage: run.sh [tirval|lumboABC|example] [--docs] [--dpi 144|192]"
docs=0
program=tirval
dpi=96
while [ $# -gt 0 ]; do
  case $1 in
    --docs) docs=1 ;;
    --dpi)
      [ $# -ge 2 ] || die "$usage"
      dpi=$2
      shift
      ;;
    tirval | lumboABC | example) program=$1 ;;
    *) die "$usage" ;;
  esac
  shift
done
case $dpi in
  96 | 144 | 192) ;;
  *) die "$usage" ;;
esac
[ $docs -eq 0 ] || [ "$dpi" = 96 ] || die "--docs takes the screenshots at 96 DPI: leave out --dpi"
# The tour's screenshots at another resolution keep their own folder and say it in their names.
suffix=''
[ "$dpi" = 96 ] || suffix=-${dpi}dpi

"$TOOLS_DIR/setup.sh"
choose_wine_road
log "building $RUN_ARCH${NO_I686_REASON:+ (the i686 build cannot run: $NO_I686_REASON)}"
# The example's target and program are window_effects_example, in examples/.
target=$program
folder=$program
if [ "$program" = example ]; then
  target=window_effects_example
  folder=examples
fi
build_arch "$RUN_ARCH" "$target" tour
exe=$(build_dir "$RUN_ARCH")/$folder/$target.exe

if display_reachable && [ $docs -eq 0 ] && [ "$dpi" = 96 ]; then
  log "running $program on $DISPLAY"
  # A folder of its own for the INI file it writes beside itself.
  run_dir=$BUILD_ROOT/run
  mkdir -p "$run_dir"
  cp "$exe" "$run_dir/"
  cd "$run_dir"
  exec "$TOOLS_DIR/wine-exec.sh" "$target.exe"
fi

tour=$(build_dir "$RUN_ARCH")/tests/tour/tour.exe
# A folder per program, so touring one keeps the other's screenshots.
bmp_dir=$BUILD_ROOT/tour/$program$suffix
rm -rf "$bmp_dir"
mkdir -p "$bmp_dir"
status=0
(
  start_virtual_display 24
  start_wineserver
  tour_command=("$TOOLS_DIR/wine-exec.sh" "$tour" "$(windows_path "$exe")" "$(windows_path "$bmp_dir")")
  if [ "$dpi" = 96 ]; then
    "${tour_command[@]}"
  else
    "$TOOLS_DIR/at-dpi.sh" "$dpi" "${tour_command[@]}"
  fi
) || status=$?

png_dir=$REPO_ROOT/screenshots/$program$suffix
rm -rf "$png_dir"
mkdir -p "$png_dir"
# What the tour did capture is kept even when a later step failed.
shopt -s nullglob
for bmp in "$bmp_dir"/*.bmp; do
  convert "$bmp" "$png_dir/$(basename "${bmp%.bmp}")$suffix.png"
done
pngs=("$png_dir"/*.png)
if [ $docs -eq 1 ] && [ $status -eq 0 ]; then
  mkdir -p "$REPO_ROOT/docs/screenshots"
  cp "${pngs[@]}" "$REPO_ROOT/docs/screenshots/"
  log "copied into docs/screenshots/"
fi
log "${#pngs[@]} screenshots in $png_dir/"
printf '  %s\n' "${pngs[@]##*/}"
[ $status -eq 0 ] || die "the tour failed (exit $status)"
