# Installs the Debian packages Quirlan needs to build, test and run; sourced by run.sh and test.sh.
# Asks apt only when something is missing, so a repeat run costs a dpkg query.

quirlan_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
    # the translation files: lupdate, lrelease and their CMake functions
    qt6-l10n-tools qt6-tools-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 fonts-dejavu-core fontconfig
    # the icon's pictures at build time, and the checks of the menu entry, metadata and package
    librsvg2-bin desktop-file-utils appstream dpkg-dev file lintian
    dbus-daemon at-spi2-core xvfb xauth  # the trees' test over the real accessibility bus
)

# The web preset's besides: the core as WebAssembly and node for the page's build tools and the
# tests, GoogleTest built from Debian's sources, and Debian's chromium, in which the page's tests
# play it headless. test.sh and run.sh --web ask for them; the game alone does not need them.
quirlan_web_packages=(emscripten nodejs googletest chromium)

# Installs the packages above that are missing, and the further ones named as arguments.
quirlan_install_missing() {
    local missing=()
    local pkg
    for pkg in "${quirlan_packages[@]}" "$@"; do
        if [ "$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null)" != "installed" ]; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Fehlende Pakete: ${missing[*]} (bitte als root installieren)" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installiere: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The page's build tools (web/) and its tests' browser driver (tests/web/), exactly as their
# package-lock.json pins them. npm ci runs only where a lock file is newer than what it installed
# last, so a repeat run asks no registry; tests and builds themselves download nothing. npm comes
# with NodeSource's nodejs; Debian's nodejs has it in a package of its own.
quirlan_npm_ci() {
    if ! command -v npm >/dev/null 2>&1; then
        quirlan_install_missing npm || return 1
    fi
    local wurzel ordner
    wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    for ordner in web tests/web; do
        [ -f "$wurzel/$ordner/package-lock.json" ] || continue
        if [ "$wurzel/$ordner/package-lock.json" -nt "$wurzel/$ordner/node_modules/.package-lock.json" ]; then
            echo "npm ci in $ordner/"
            (cd "$wurzel/$ordner" && npm ci --no-audit --no-fund --loglevel=error) || return 1
        fi
    done
}
