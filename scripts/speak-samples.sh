#!/usr/bin/env bash
# Installs what is missing, builds, and speaks the sample events in en-GB
# (or the language code given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
language="${1:-en-GB}"
scripts/install-deps.sh
scripts/build.sh >/dev/null
"${BUILD_DIR:-build}/routespeak" speak --package "$language" samples/events.jsonl
