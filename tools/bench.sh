#!/usr/bin/env bash
# Benchmarks on virtual displays: tirval's start-up against a bare Win32 window, and one with a
# status bar as tirval's frame has, which loads the common controls; the text
# animation against its ideal length, lumboABC's restart with a new background against two bare
# launches, the window animation's subclass against a window's own procedure, the capture of a
# client area of 1920 x 1080 and of 3840 x 2160 to BMP against a BitBlt-and-write floor, to PNG
# against a BitBlt, WIC's encode and a write, and onto the clipboard against a BitBlt and CF_DIB,
# and the whole GradientFill on such client areas against a fill, a capture and a bitmap paint.
# Prints figures only. Runs the i686 build, or the x86_64 one where 32-bit programs cannot run.
#   tools/bench.sh [RUNS]   (default 15 launches, captures and gradients; the animation takes 9)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

"$TOOLS_DIR/setup.sh"
choose_wine_road
log "building $RUN_ARCH${NO_I686_REASON:+ (the i686 build cannot run: $NO_I686_REASON)}"
build_arch "$RUN_ARCH" tirval lumboABC bare_window bare_window_with_status_bar startup_bench text_animation_bench restart_bench \
  print_client_bench capture_bench gradient_bench
dir=$(build_dir "$RUN_ARCH")

# A display and a wineserver of their own for each size, so that the capture and the gradient
# cover screens of 1920 x 1080 and of four times as many pixels: their figures per megapixel show
# how the cost grows.
for size in 1920x1080 3840x2160; do
  (
    start_virtual_display 24 "$size"
    start_wineserver
    "$TOOLS_DIR/wine-exec.sh" "$dir/bench/capture_bench.exe" "${1:-15}"
    "$TOOLS_DIR/wine-exec.sh" "$dir/bench/gradient_bench.exe" "${1:-15}"
  )
done

start_virtual_display 24
start_wineserver
# Launched from a folder of their own, so what tirval writes beside itself stays there.
work=$BUILD_ROOT/bench-run
rm -rf "$work"
mkdir -p "$work"
cp "$dir/tirval/tirval.exe" "$dir/lumboABC/lumboABC.exe" "$dir/bench/bare_window.exe" \
  "$dir/bench/bare_window_with_status_bar.exe" "$work/"
cd "$work"
"$TOOLS_DIR/wine-exec.sh" "$dir/bench/startup_bench.exe" \
  tirval.exe "Animation Effects Demo" bare_window.exe "Bare Window" \
  bare_window_with_status_bar.exe "Bare Window With Status Bar" "${1:-15}"
"$TOOLS_DIR/wine-exec.sh" "$dir/bench/text_animation_bench.exe"
"$TOOLS_DIR/wine-exec.sh" "$dir/bench/restart_bench.exe" \
  "$(windows_path "$work/lumboABC.exe")" bare_window.exe "Bare Window"
"$TOOLS_DIR/wine-exec.sh" "$dir/bench/print_client_bench.exe"
