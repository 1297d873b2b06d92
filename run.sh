#!/usr/bin/env bash
# Installs what is missing, builds the game and the teachers' two programs beside it, and starts
# the game. With --web: builds the page instead and serves it on this machine (127.0.0.1).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
if [ "${1:-}" = "--web" ]; then
    quirlan_install_missing "${quirlan_web_packages[@]}"
    quirlan_npm_ci
    cmake --preset web >/dev/null
    cmake --build --preset web --target quirlan_seite
    exec node scripts/seite-ausliefern.mjs build/web/quirlan.html
fi
quirlan_install_missing
cmake --preset release >/dev/null
# Only the programs, on every core: the tests and benchmarks are for test.sh and the presets.
cmake --build --preset release --parallel "$(nproc)" --target quirlan quirlan-blatt quirlan-auswertung
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Quirlan braucht eine grafische Oberfläche: keine Anzeige gefunden (DISPLAY ist nicht gesetzt)." >&2
    echo "Quirlan needs a graphical display: start it from a desktop session." >&2
    exit 1
fi
exec build/release/quirlan
