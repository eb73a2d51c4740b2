#!/usr/bin/env bash
# Runs a command in the environment the tests need: a private D-Bus session
# with an unlocked gnome-keyring (secure storage) and a private CUPS
# scheduler (raw print queues). Everything lives in temporary folders and
# ends with the command: the scheduler runs as the calling user, on its own
# socket, so it needs no root, never touches the machine's printers or its
# own scheduler, and several runs can share one machine.
set -euo pipefail
if [ -z "${OVRA_DI_DALAM_DBUS:-}" ]; then
  export OVRA_DI_DALAM_DBUS=1
  exec dbus-run-session -- "$0" "$@"
fi

SEMENTARA="$(mktemp -d)"
CUPS_PID=""
akhiri() {
  if [ -n "$CUPS_PID" ]; then
    kill "$CUPS_PID" 2>/dev/null || true
    wait "$CUPS_PID" 2>/dev/null || true
  fi
  rm -rf "$SEMENTARA"
}
trap akhiri EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP
export XDG_DATA_HOME="$SEMENTARA/data" XDG_CONFIG_HOME="$SEMENTARA/config" XDG_RUNTIME_DIR="$SEMENTARA/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# A fresh login keyring, unlocked with a throwaway password.
eval "$(printf 'uji\n' | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || true
eval "$(gnome-keyring-daemon --start --components=secrets 2>/dev/null)" || true

# The CUPS scheduler for raw print queues (tests add and remove their own):
# its configuration, spool, cache, state and logs in one folder, listening
# only on a Unix socket there, which CUPS_SERVER hands to libcups and the
# lp* tools. Run as root, it runs the backends as its default user (lp), who
# must reach the spool: then the way to it is opened for reading.
# The tests are told that one is provided: a missing scheduler then fails
# the checks that need it instead of skipping them.
if command -v cupsd >/dev/null; then
  export OVRA_UJI_CUPS=1
  CUPS_DIR="$SEMENTARA/cups"
  mkdir -p "$CUPS_DIR"/{spool/tmp,cache,state,log}
  if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$SEMENTARA" "$CUPS_DIR"
  fi
  cat >"$CUPS_DIR/cups-files.conf" <<KONF
ServerRoot $CUPS_DIR
RequestRoot $CUPS_DIR/spool
TempDir $CUPS_DIR/spool/tmp
CacheDir $CUPS_DIR/cache
StateDir $CUPS_DIR/state
ErrorLog $CUPS_DIR/log/error_log
AccessLog $CUPS_DIR/log/access_log
PageLog $CUPS_DIR/log/page_log
Printcap $CUPS_DIR/printcap
ServerBin /usr/lib/cups
KONF
  cat >"$CUPS_DIR/cupsd.conf" <<KONF
Listen $CUPS_DIR/cups.sock
Browsing No
WebInterface No
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
KONF
  export CUPS_SERVER="$CUPS_DIR/cups.sock"
  cupsd -f -c "$CUPS_DIR/cupsd.conf" -s "$CUPS_DIR/cups-files.conf" </dev/null >/dev/null 2>&1 &
  CUPS_PID=$!
  for _ in $(seq 1 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
  if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    echo "test-env: penjadwal CUPS uji tidak mau jalan" >&2
    cat "$CUPS_DIR/log/error_log" >&2 2>/dev/null || true
  fi
fi

"$@"
