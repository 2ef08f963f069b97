#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing GZR need.
# Safe to run again: it does nothing when every package is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libpng-dev zlib1g-dev libhpdf-dev
  hershey-fonts-data console-setup-linux
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 clang-format-14 libfuzzer-14-dev libclang-rt-14-dev
  xvfb xdotool xauth x11-apps x11-utils netpbm
  libxdamage-dev libxtst-dev
  dpkg-dev lintian desktop-file-utils appstream man-db groff-base file
  cups cups-client printer-driver-cups-pdf poppler-utils
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
