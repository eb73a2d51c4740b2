#!/usr/bin/env bash
# Builds the app and runs it against the sample service on loopback.
# Needs a graphical display (DISPLAY or WAYLAND_DISPLAY).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: tidak ada layar (DISPLAY/WAYLAND_DISPLAY kosong). Jalankan dari sesi desktop, atau: xvfb-run -a scripts/run.sh" >&2
  exit 2
fi
scripts/setup.sh
scripts/build.sh
BUILD_DIR="${OVRA_BUILD_DIR:-build}"
PORT="${OVRA_SAMPLE_PORT:-8787}"
# OVRA_LAYANAN_OPSI passes more switches to the sample service (see README).
# shellcheck disable=SC2086
"$BUILD_DIR/fake_service" --port "$PORT" --umur-akses "${OVRA_UMUR_AKSES:-3600}" ${OVRA_LAYANAN_OPSI:-} &
SERVICE=$!
trap 'kill $SERVICE 2>/dev/null || true' EXIT
sleep 0.5
kill -0 $SERVICE 2>/dev/null || { echo "run: layanan contoh gagal berjalan" >&2; exit 1; }
"$BUILD_DIR/pelta"
