#!/usr/bin/env bash
# One entry point for a fresh machine:
#   ./build.sh play [game options]   install what is missing, build, run the game
#   ./build.sh test [--sanitize]     install what is missing, build, run every test
#   ./build.sh build [--sanitize]    install what is missing and build only
#   ./build.sh fuzz [SECONDS]        build the fuzz targets (clang, ASan+UBSan) and run each SECONDS (default 60)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libegl-dev libegl-mesa0 libgl1-mesa-dri fonts-wqy-microhei nlohmann-json3-dev libcurl4-openssl-dev libssl-dev
  libpugixml-dev libglm-dev libpng-dev libspng-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  libcpp-httplib-dev clang-14 libfuzzer-14-dev)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then SUDO=sudo; else
      echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
      echo "Run as root, or: apt-get install ${missing[*]}" >&2
      exit 1
    fi
  else SUDO=""; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
}

configure_and_build() {
  local dir=$1; shift
  local target=()
  local args=()
  while [ $# -gt 0 ]; do
    if [ "$1" = "--target" ]; then target=(--target "$2"); shift 2; else args+=("$1"); shift; fi
  done
  cmake -S . -B "$dir" -G Ninja "${args[@]}" >/dev/null
  cmake --build "$dir" "${target[@]}"
}

# Sanitizer defaults. The graphics driver reaches its thread-local data through a path that the
# sanitizer's __tls_get_addr hook misrecords, and the leak check then scans a bogus range and dies
# ("Tracer caught signal 11"). Without the hook the leak check still finds those blocks through
# the C library's own thread records.
ASAN_DEFAULTS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0

cmd=${1:-play}
shift || true
sanitize=0
if [ "${1:-}" = "--sanitize" ]; then sanitize=1; shift; fi
if [ $sanitize -eq 1 ]; then dir=build-sanitize; flags=(-DGAME_SANITIZE=ON -DGAME_BUILD_BENCH=OFF); else dir=build; flags=(); fi

install_missing
case "$cmd" in
  play)
    configure_and_build "$dir" "${flags[@]}"
    exec "$dir/game" "$@"
    ;;
  build)
    configure_and_build "$dir" "${flags[@]}"
    ;;
  test)
    configure_and_build "$dir" "${flags[@]}"
    export ASAN_OPTIONS=${ASAN_OPTIONS:-$ASAN_DEFAULTS}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" "$@"
    ;;
  fuzz)
    seconds=${1:-60}
    CC=clang-14 CXX=clang++-14 configure_and_build build-fuzz -DGAME_FUZZ=ON -DGAME_BUILD_TESTS=OFF \
      -DGAME_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo --target fuzz_targets
    export ASAN_OPTIONS=${ASAN_OPTIONS:-$ASAN_DEFAULTS}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    failed=0
    mkdir -p build-fuzz/logs
    for target in build-fuzz/fuzz_*; do
      [ -f "$target" ] && [ -x "$target" ] || continue
      name=${target#build-fuzz/fuzz_}
      seeds=tests/fuzz/$name
      corpus=build-fuzz/corpus/$name
      mkdir -p "$corpus" build-fuzz/findings
      # A target may bound its inputs (tests/fuzz/<Name>/max_len): long texts are what slow it most.
      max_len=$(cat "$seeds/max_len" 2>/dev/null || echo 16384)
      echo "== fuzz $name for ${seconds}s"
      # New inputs go to the build's corpus; the seeds and earlier findings in the repository are read only.
      if ! ASAN_OPTIONS=$ASAN_OPTIONS:malloc_context_size=4 "$target" -max_total_time="$seconds" -max_len="$max_len" \
          -entropic=0 -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
          -dict="$seeds/$name.dict" -artifact_prefix="build-fuzz/findings/$name-" \
          "$corpus" "$seeds/seeds" $([ -d "$seeds/regressions" ] && echo "$seeds/regressions") 2>build-fuzz/logs/$name.log; then
        failed=1
        tail -60 build-fuzz/logs/$name.log >&2
        echo "fuzz $name found a fault; the input is in build-fuzz/findings/ (add it to $seeds/regressions)" >&2
      fi
      grep -E "^stat::(number_of_executed_units|average_exec_per_sec)|^#[0-9]+.*DONE" build-fuzz/logs/$name.log || true
    done
    exit $failed
    ;;
  *)
    echo "usage: ./build.sh play|test|build [--sanitize] [options] | fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
