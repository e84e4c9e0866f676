#!/usr/bin/env bash
# Installs, on Debian 12, the packages Veltrace needs: `scripts/setup.sh run` what building and
# running the program needs (scripts/run.sh), `scripts/setup.sh` that and what building and
# running the tests, benchmarks and checks needs (scripts/test.sh). Packages that are already
# there are left alone, so the script is cheap to run every time.
set -euo pipefail

# The program: compilers and build tools, the headers of SDL2, FreeType and fontconfig (loaded
# at start-up), libpng and zlib, and a font. Running it without a display: Xvfb and xauth for
# the virtual display, xdotool, xwininfo (x11-utils) and ImageMagick to find, capture and drive
# its window, libX11 for the window closer, Python for the script that does all that.
run_packages=(
  cmake g++ make pkg-config
  libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev zlib1g-dev
  fonts-dejavu-core
  xvfb xauth xdotool x11-utils imagemagick libx11-dev python3
)
# The tests (GoogleTest), the benchmarks (Google Benchmark), the style check and its file list.
test_packages=(libgtest-dev libbenchmark-dev clang-format git)

case "${1:-all}" in
  run) packages=("${run_packages[@]}") ;;
  all) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/setup.sh [run|all]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
