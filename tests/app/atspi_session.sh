#!/bin/sh
# Runs atspi_press.py against PROGRAM inside a private D-Bus session with its
# own accessibility bus; meant to run under xvfb-run.
set -e
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
sleep 0.5
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0 \
  /usr/bin/python3 "$(dirname "$0")/atspi_press.py" "$@"
