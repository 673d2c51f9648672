#!/usr/bin/env bash
# Installs what is missing, builds, and then plays or tests.
#   scripts/quarn.sh play   build and start the game
#   scripts/quarn.sh test   build and run every test
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-play}"

install_missing() {
    local wanted missing=()
    wanted=$(grep -v '^#' scripts/packages.txt | tr '\n' ' ')
    for p in $wanted; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

jobs=$(nproc)
install_missing
case "$mode" in
    play)
        cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUARN_TESTS=OFF -DQUARN_BENCH=OFF
        cmake --build build -j"$jobs"
        exec build/bin/quarn
        ;;
    test)
        cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
        cmake --build build-test -j"$jobs"
        # Display tests open real windows: give them a virtual screen.
        xvfb-run -a -s "-screen 0 1920x1080x24" \
            ctest --test-dir build-test --output-on-failure -j"$jobs" --timeout 300
        ;;
    *)
        echo "usage: $0 play|test" >&2
        exit 2
        ;;
esac
