#!/usr/bin/env bash
# Installs what is missing, builds Quirlan and runs every test through CTest; then the Qt-free core
# again as WebAssembly, its tests under node.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
quirlan_install_missing "${quirlan_web_packages[@]}"
cmake --workflow --preset dev
cmake --workflow --preset web
