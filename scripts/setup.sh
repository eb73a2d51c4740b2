#!/usr/bin/env bash
# Installs every Debian package the build, the app and the tests need.
# Non-interactive and idempotent: when everything is there it does nothing.
set -euo pipefail

PAKET=(
  # build
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qcoro-qt6-dev qtkeychain-qt6-dev nlohmann-json3-dev
  qt6-l10n-tools qt6-tools-dev
  libcups2-dev libqrencode-dev
  # the check of file-local names in unity batches (scripts/cek-nama-lokal.py)
  universal-ctags python3
  # run
  libqt6svg6 qt6-qpa-plugins fonts-dejavu-core
  # tests: PDFs, secure storage, raw print queue, a display for the run command
  poppler-utils libpoppler-qt6-dev
  # tests: barcode labels read back by two independent decoders
  zbar-tools zxing-cpp-tools
  dbus dbus-x11 gnome-keyring libsecret-tools
  cups cups-client cups-bsd
  xvfb xauth
  # the Windows program: cross compiler, and Wine to run its tests
  g++-mingw-w64-x86-64-posix wine wine64
)

kurang=()
for p in "${PAKET[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || kurang+=("$p")
done
if [ ${#kurang[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "setup: memasang ${kurang[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${kurang[@]}" >/dev/null
