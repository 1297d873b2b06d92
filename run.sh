#!/usr/bin/env bash
# Installs what is missing, builds the game and the teachers' two programs beside it, and starts
# the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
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
