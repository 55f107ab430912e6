#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, builds, and then either starts the game ("play")
# or runs every test ("test").
set -euo pipefail

mode="${1:-play}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6opengl6-dev qt6-qpa-plugins
  libsqlite3-dev sqlite3 libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-liberation2 fonts-crosextra-carlito fonts-dejavu-core
  espeak-ng sox libsox-fmt-mp3
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  xvfb xauth imagemagick
  clang-format clang libclang-rt-14-dev
  locales
)

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests sort names under a Turkish locale, where "I" lowers to a letter of its own; it is
# generated once, and listed in /etc/locale.gen so that the locales package keeps it.
if [[ $mode == test ]] && ! locale -a 2>/dev/null | grep -ix 'tr_TR\.utf-\?8' >/dev/null; then
  echo "Generating the locale tr_TR.UTF-8"
  grep -qx 'tr_TR.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'tr_TR.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo localedef -i tr_TR -f UTF-8 tr_TR.UTF-8
fi

jobs="$(nproc)"
case "$mode" in
  play)
    cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKLV_TESTS=OFF -DKLV_BENCH=OFF
    cmake --build "$root/build/release" -j "$jobs"
    exec "$root/build/release/game/kelvane-baseball"
    ;;
  test)
    # The tree stays formatted by .clang-format; a file that is not fails the run before the build.
    (cd "$root" && find src tests bench tools fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
      xargs -0 -r clang-format --dry-run --Werror)
    cmake -S "$root" -B "$root/build/debug" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKLV_SANITIZE=ON -DKLV_WERROR=ON
    cmake --build "$root/build/debug" -j "$jobs"
    # The readers of files a player can swap, fuzzed with clang's libFuzzer for a few seconds each
    # (tools/bench_fuzz.sh takes them to a million executions).
    cmake -S "$root/fuzz" -B "$root/build/fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++
    cmake --build "$root/build/fuzz" -j "$jobs"
    # The view tests that render windows into pictures run too, into a folder of their own that
    # goes when the run ends.
    shots="$(mktemp -d)"
    trap 'rm -rf "$shots"' EXIT
    KLV_SHOT_DIR="$shots" ctest --test-dir "$root/build/debug" --output-on-failure -j "$jobs"
    ctest --test-dir "$root/build/fuzz" --output-on-failure -j "$jobs"
    # Every benchmark once, briefly, in the sanitizer build already made: a benchmark that stops
    # with an error, or touches memory it must not, fails the run.
    bash "$root/tools/bench_pass.sh" "$root/build/debug"
    # The Release build players run, its tests run again with freed memory overwritten
    # (MALLOC_PERTURB_): a window or control used after it was freed, once the allocator hands its
    # memory to another, fails here, where the sanitizer's allocator (which holds freed memory back)
    # lets it pass. The folder is the one "play" builds the game alone in: each mode sets the
    # options it needs and the game is the same build in both, so switching rebuilds nothing of it.
    # Warnings stay errors in the Debug build above only: at -O3 GCC 12 gives false warnings inside
    # the standard library's own string code (-Wrestrict, -Wmaybe-uninitialized).
    cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKLV_TESTS=ON -DKLV_BENCH=ON \
      -DKLV_WERROR=OFF
    cmake --build "$root/build/release" -j "$jobs"
    mkdir -p "$shots/release"
    MALLOC_PERTURB_=165 KLV_SHOT_DIR="$shots/release" ctest --test-dir "$root/build/release" --output-on-failure \
      -j "$jobs"
    ;;
  *)
    echo "usage: $0 [play|test]" >&2
    exit 2
    ;;
esac
