#!/usr/bin/env bash
# Installs what is missing, builds Quirlan and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
quirlan_install_missing
cmake --preset release >/dev/null
cmake --build --preset release
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Quirlan braucht eine grafische Oberfläche: keine Anzeige gefunden (DISPLAY ist nicht gesetzt)." >&2
    echo "Quirlan needs a graphical display: start it from a desktop session." >&2
    exit 1
fi
exec build/release/quirlan
