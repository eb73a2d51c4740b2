#!/usr/bin/env bash
# Runs the Windows tests under Wine on a virtual display of their own.
#   wine.sh --prefix          creates this test run's Wine prefix afresh
#   wine.sh --stop            ends the prefix's Wine server
#   wine.sh PROGRAM [ARG...]  runs PROGRAM (a Windows .exe) in the prefix
# The prefix is $OVRA_WINEPREFIX. Wine's mono and gecko installers are kept
# out: nothing here needs them, and they would download at first start.
set -euo pipefail
: "${OVRA_WINEPREFIX:?}"
export WINEPREFIX="$OVRA_WINEPREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
LAYAR="-screen 0 2560x1600x24 -nolisten tcp"

case "${1:-}" in
  --prefix)
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    # Wine starts its own desktop process on the display: the server is
    # ended before the display goes.
    exec xvfb-run -a -s "$LAYAR" sh -c 'wineboot -i >/dev/null 2>&1; rc=$?; wineserver -w; exit $rc'
    ;;
  --stop)
    wineserver -k 2>/dev/null || true
    exit 0
    ;;
esac

cd "$(dirname "$1")"
exec xvfb-run -a -s "$LAYAR" sh -c 'wine "$@"; rc=$?; wineserver -k 2>/dev/null; exit $rc' wine "$@"
