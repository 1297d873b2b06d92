#!/usr/bin/env bash
# Installs what is missing, builds Quirlan and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
quirlan_install_missing
cmake --workflow --preset dev
