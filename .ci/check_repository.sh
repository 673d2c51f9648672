#!/usr/bin/env bash
# The repository holds sources, not what a build or a profiler leaves: no
# tracked file is one that .gitignore keeps out, and profiler recordings
# (perf record writes perf.data, and keeps the last one as perf.data.old) are
# kept out. Nothing to check outside a git checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    echo "-- repository: not a git checkout, not checked"
    exit 0
fi
tracked=$(git ls-files --cached --ignored --exclude-standard)
if [ -n "$tracked" ]; then
    echo "Tracked files that .gitignore keeps out:" >&2
    echo "$tracked" >&2
    exit 1
fi
for name in perf.data perf2.data perf.data.old perf2.data.old; do
    if ! git check-ignore -q --no-index "$name"; then
        echo "A profiler recording is not kept out by .gitignore: $name" >&2
        exit 1
    fi
done
echo "-- repository: no build output or profiler recording tracked"
