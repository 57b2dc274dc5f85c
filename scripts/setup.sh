#!/usr/bin/env bash
# Installs what Teslivo needs and builds it, the dictionary content included.
# Safe to run again: every step skips what is already done.
#   scripts/setup.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
shift || true

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libsqlite3-dev libbenchmark-dev
  fonts-noto-cjk
  unicode-data rime-data-wubi rime-essay bzip2
  nodejs npm
  xvfb x11-utils imagemagick
  desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The machine may bring its own Node.js and npm; take Debian's only when none is there.
if command -v node >/dev/null && command -v npm >/dev/null; then
  kept=()
  for p in "${missing[@]}"; do [[ $p == nodejs || $p == npm ]] || kept+=("$p"); done
  missing=("${kept[@]}")
fi
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=""; [[ $(id -u) -eq 0 ]] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

content=$root/tools/content
if [[ ! -f $content/node_modules/.package-lock.json ||
      $content/package-lock.json -nt $content/node_modules/.package-lock.json ]]; then
  echo "setup: npm ci in tools/content"
  (cd "$content" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
