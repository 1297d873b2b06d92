#!/usr/bin/env bash
# Installs what is missing, builds Quirlan and runs every test through CTest: first the Qt-free
# core as WebAssembly with its tests under node and the page's tests in headless chromium, then
# the desktop build, whose package tests then find the page and check that it is installed.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
quirlan_install_missing "${quirlan_web_packages[@]}"
quirlan_npm_ci
cmake --workflow --preset web
cmake --workflow --preset dev
