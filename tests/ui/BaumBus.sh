#!/bin/sh
# Runs the bus test given as $1 on a display of its own (Xvfb), with a private session bus on
# which the AT-SPI bus launcher starts the accessibility bus. Exit code 77 (skipped) where one of
# them is not installed.
for programm in dbus-run-session xvfb-run xauth; do
    command -v "$programm" >/dev/null 2>&1 || exit 77
done
[ -x /usr/libexec/at-spi-bus-launcher ] || exit 77
exec dbus-run-session -- xvfb-run -a env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1"
