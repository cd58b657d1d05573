#!/usr/bin/env bash
# The whole check: set-up, formatting, both builds, and every test under Wine on a virtual display.
# Exits non-zero if any of them failed; runs the later stages even so, to report everything at once.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
cd "$REPO_ROOT"
started=$SECONDS

"$TOOLS_DIR/setup.sh"
choose_wine_road

summary=()
failed=0
record() {  # record STAGE ok|failed TEXT
  summary+=("$(printf '%-16s %s' "$1" "$3")")
  [ "$2" = ok ] || failed=1
}

check_format() {
  local dirs=() files=() d
  for d in include win32 runtime effects effect_objects framework tirval lumboABC examples tests bench tools; do
    if [ -d "$d" ]; then dirs+=("$d"); fi
  done
  if [ ${#dirs[@]} -gt 0 ]; then
    mapfile -t files < <(find "${dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \) | sort)
  fi
  if [ ${#files[@]} -gt 0 ]; then
    clang-format --dry-run --Werror "${files[@]}"
  fi
}

log "checking formatting"
if check_format; then
  record format ok ok
else
  record format failed "FAILED (clang-format -i the files above)"
fi

# Both builds are always built; only those this machine can run are tested.
runnable=()
for arch in i686 x86_64; do
  log "building $arch"
  if build_arch "$arch"; then
    record "build $arch" ok ok
    if [[ " ${TEST_ARCHES[*]} " == *" $arch "* ]]; then
      runnable+=("$arch")
    else
      record "tests $arch" ok "built, not run: $NO_I686_REASON"
    fi
  else
    record "build $arch" failed FAILED
  fi
done

# A second compiler: clang builds all of it, warnings as errors; its programs are not run.
log "building with clang"
if build_clang; then
  record "build clang" ok "ok (x86_64, warnings as errors, not run)"
else
  record "build clang" failed FAILED
fi

# Programs of a developer's own that use the library, each a CMake project of its own in
# tests/consumers/, built for x86_64 into build/consumers/ (nothing of them runs).
consumers=$(build_dir consumers)
mingw_toolchain=$REPO_ROOT/cmake/toolchain-x86_64.cmake

# The library alone, installed into a fresh prefix, found there with find_package().
consumer_package() {
  local prefix=$consumers/prefix
  rm -rf "$prefix"
  cmake -S "$REPO_ROOT" -B "$consumers/library" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$mingw_toolchain" -DWINDOW_EFFECTS_BUILD_DEMOS=OFF \
    -DWINDOW_EFFECTS_BUILD_TESTS=OFF -DWINDOW_EFFECTS_INSTALL=ON >/dev/null &&
    cmake --build "$consumers/library" --parallel "$(nproc)" &&
    cmake --install "$consumers/library" --prefix "$prefix" >/dev/null &&
    cmake -S tests/consumers/find_package -B "$consumers/find_package" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$mingw_toolchain" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null &&
    cmake --build "$consumers/find_package" --parallel "$(nproc)"
}

# The repository's sources added with add_subdirectory() beside targets named runtime and framework.
consumer_subdirectory() {
  cmake -S tests/consumers/add_subdirectory -B "$consumers/add_subdirectory" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$mingw_toolchain" >/dev/null &&
    cmake --build "$consumers/add_subdirectory" --parallel "$(nproc)"
}

# Every public header on its own and after <windows.h> with min and max defined, with g++ and clang;
# and every file under include/ ASCII only. Sets header_failures to what failed.
header_failures=()
check_headers() {
  local non_ascii toolchain compiler dir header name way
  if non_ascii=$(LC_ALL=C grep -rlP '[^\x00-\x7F]' include); then
    LC_ALL=C grep -rnP '[^\x00-\x7F]' include >&2
    for header in $non_ascii; do header_failures+=("$header: not ASCII"); done
  fi
  for toolchain in x86_64 clang-x86_64; do
    dir=$consumers/headers-$toolchain
    compiler=g++
    [ "$toolchain" = x86_64 ] || compiler=clang
    if ! cmake -S tests/consumers/headers -B "$dir" \
      -DCMAKE_TOOLCHAIN_FILE="$REPO_ROOT/cmake/toolchain-$toolchain.cmake" >/dev/null; then
      header_failures+=("configuring the check with $compiler")
      continue
    fi
    cmake --build "$dir" --parallel "$(nproc)" >/dev/null 2>&1 && continue
    # Again one header and way at a time, to show each failure's errors and name its header.
    for header in include/window_effects/*.h; do
      name=$(basename "$header" .h)
      for way in alone after_windows; do
        if ! cmake --build "$dir" --target "header_${name}_$way"; then
          header_failures+=("$header ($way, $compiler)")
        fi
      done
    done
  done
  [ ${#header_failures[@]} -eq 0 ]
}

log "building the consumer that finds the installed package"
if consumer_package; then
  record "consumer package" ok "ok (find_package WindowEffects, installed library)"
else
  record "consumer package" failed FAILED
fi
log "building the consumer that adds the repository with add_subdirectory"
if consumer_subdirectory; then
  record "consumer subdir" ok "ok (add_subdirectory beside its own runtime and framework)"
else
  record "consumer subdir" failed FAILED
fi
log "checking the public headers"
if check_headers; then
  record headers ok "ok (each on its own and after windows.h, g++ and clang; ASCII)"
else
  record headers failed "FAILED: $(printf '%s; ' "${header_failures[@]}")"
fi

# host_crashes LOG: the tests that ctest saw die by a signal rather than end with an exit code.
host_crashes() {
  sed -n '/^The following tests FAILED:/,$p' "$1" |
    sed -nE 's/^[[:space:]]*[0-9]+ - ([A-Za-z0-9_]+) \((SEGFAULT|Subprocess aborted|ILLEGAL|BUS error|Exception)\)$/\1/p'
}

total_passed=0
total_failed=0
if [ ${#runnable[@]} -gt 0 ]; then
  start_virtual_display 24
  start_wineserver
  for arch in "${runnable[@]}"; do
    log "testing $arch"
    ctest_log=$(build_dir "$arch")/ctest.log
    status=0
    # A hung test must not eat the whole run; an empty run is a fault, not a pass.
    ctest --test-dir "$(build_dir "$arch")" --output-on-failure --timeout 300 --no-tests=error \
      2>&1 | tee "$ctest_log" || status=$?
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$ctest_log" | tail -n 1 || true)
    if [[ ! $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
      record "tests $arch" failed "FAILED (ctest exit $status)"
      continue
    fi
    nfailed=${BASH_REMATCH[1]}
    ntests=${BASH_REMATCH[2]}
    note=''
    crashed=$(host_crashes "$ctest_log")
    if [ "$status" -ne 0 ] && [ -n "$crashed" ] &&
      [ "$(wc -l <<<"$crashed")" -eq "$nfailed" ]; then
      # A test program that fails ends with an exit code. One that dies by a Linux signal took
      # Wine's own process down with it: seen now and then in Wine's 32-bit host libraries under
      # many threads. Such tests run once more, and the summary names them.
      names=$(paste -sd'|' <<<"$crashed")
      log "rerunning what Wine crashed under: ${names//|/, }"
      if ctest --test-dir "$(build_dir "$arch")" --output-on-failure --timeout 300 \
        -R "^(${names})\$" 2>&1 | tee -a "$ctest_log"; then
        status=0
        nfailed=0
        note=", ${names//|/, } passed when rerun after Wine crashed"
      fi
    fi
    npassed=$((ntests - nfailed))
    total_passed=$((total_passed + npassed))
    total_failed=$((total_failed + nfailed))
    if [ "$status" -eq 0 ]; then
      record "tests $arch" ok "$npassed passed, $nfailed failed$note"
    else
      record "tests $arch" failed "$npassed passed, $nfailed failed (ctest exit $status)"
    fi
  done
fi

elapsed=$((SECONDS - started))
echo
echo "Summary"
printf '  %s\n' "${summary[@]}"
printf '  %-16s %dm%02ds\n' elapsed $((elapsed / 60)) $((elapsed % 60))
echo "total: $total_passed passed, $total_failed failed"
exit "$failed"
