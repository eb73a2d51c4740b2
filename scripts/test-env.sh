#!/usr/bin/env bash
# Runs a command in the environment the tests need: a private D-Bus session
# with an unlocked gnome-keyring (secure storage) and a running CUPS
# scheduler (raw print queues). The D-Bus session and the keyring end with
# it; a CUPS scheduler it had to start keeps running for later runs.
set -euo pipefail
if [ -z "${OVRA_DI_DALAM_DBUS:-}" ]; then
  export OVRA_DI_DALAM_DBUS=1
  exec dbus-run-session -- "$0" "$@"
fi

SEMENTARA="$(mktemp -d)"
trap 'rm -rf "$SEMENTARA"' EXIT
export XDG_DATA_HOME="$SEMENTARA/data" XDG_CONFIG_HOME="$SEMENTARA/config" XDG_RUNTIME_DIR="$SEMENTARA/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# A fresh login keyring, unlocked with a throwaway password.
eval "$(printf 'uji\n' | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || true
eval "$(gnome-keyring-daemon --start --components=secrets 2>/dev/null)" || true

# The CUPS scheduler for raw print queues (tests add and remove their own).
# The tests are told that one is provided: a missing scheduler then fails
# the checks that need it instead of skipping them.
if command -v cupsd >/dev/null; then
  export OVRA_UJI_CUPS=1
fi
if command -v cupsd >/dev/null && ! lpstat -r 2>/dev/null | grep -q "is running"; then
  if [ "$(id -u)" -eq 0 ]; then
    (cupsd 2>/dev/null || true)
    for _ in $(seq 1 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
  fi
fi

"$@"
