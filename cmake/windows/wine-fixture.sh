#!/bin/sh
# CTest fixture around the Wine prefix of the windows build: "setup" or "cleanup".
# Expects WINEPREFIX, WINEBOOT and WINESERVER in the environment.
set -eu
ready="$WINEPREFIX/.prefix-ready"
case "$1" in
setup)
  init=""
  if [ ! -e "$ready" ]; then
    # A prefix without the marker is left over from an interrupted first run.
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    init="-i"
  fi
  # Persistent, so that the tests share one server; its output must not hold CTest's pipe open.
  "$WINESERVER" -p >/dev/null 2>&1 </dev/null || echo "wineserver already running"
  # Starts the session's services here, so that they inherit this file and no test's pipe;
  # a file also because wineboot takes twice as long writing to a pipe.
  WINEDLLOVERRIDES="mscoree,mshtml=" "$WINEBOOT" $init >"$WINEPREFIX.wineboot.log" 2>&1 </dev/null
  touch "$ready"
  ;;
cleanup)
  "$WINESERVER" -k >/dev/null 2>&1 </dev/null || true
  ;;
*)
  echo "usage: $0 setup|cleanup" >&2
  exit 2
  ;;
esac
