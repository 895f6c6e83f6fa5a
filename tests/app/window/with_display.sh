#!/usr/bin/env bash
# Runs a test binary with an X display: the one there is, else a private Xvfb (Mesa draws in
# software). Exits 77, which ctest reads as skipped, only when no display can be started.
set -u
if [ -n "${DISPLAY:-}" ] && command -v xdpyinfo >/dev/null 2>&1 && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIPPED: no display, and xvfb-run (package xvfb) is not installed to start one"
  exit 77
fi
err=$(mktemp)
trap 'rm -f "$err"' EXIT
# -a picks a free display number, so parallel runs never share one.
xvfb-run -a -e "$err" -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
status=$?
if [ $status -ne 0 ] && grep -qiE "cannot open display|xvfb failed|Xvfb failed to start" "$err"; then
  cat "$err"
  echo "SKIPPED: Xvfb could not be started"
  exit 77
fi
exit $status
