#!/usr/bin/env bash
# Only platform/ sees the window system, OpenGL and the image codecs: every
# other file of the tree reaches them through platform/platform.h. The tools'
# image writers are the one exception (they are not part of the game).
set -euo pipefail
cd "$(dirname "$0")/.."
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](GLFW/|GL/|epoxy/|stb_|stb/|jpeglib\.h)'
allowed='^tools/common/(png_encode|progressive_jpeg)\.cpp:'
dirs=()
for d in framework game screens tests tools bench main.cpp; do
    [ -e "$d" ] && dirs+=("$d")
done
hits=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.c' --include='*.cc' --include='*.cpp' \
    "$pattern" "${dirs[@]}" | grep -vE "$allowed" || true)
if [ -n "$hits" ]; then
    echo "GLFW, GL, epoxy, stb or libjpeg included outside platform/:" >&2
    echo "$hits" >&2
    exit 1
fi
echo "-- includes: GLFW, GL, epoxy, stb and libjpeg only under platform/"
