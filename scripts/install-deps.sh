#!/usr/bin/env bash
# Installs the Debian packages that routespeak builds with, where missing.
# ROUTESPEAK_WITH_CLANG=1 adds clang (the fuzz harnesses), ROUTESPEAK_WITH_TTS=1
# the TTS engine that scripts/tts-check.sh speaks with.
set -euo pipefail
packages=(cmake make g++ nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev libxml2-dev)
if [ "${ROUTESPEAK_WITH_CLANG:-0}" = 1 ]; then
  packages+=(clang libclang-rt-dev)
fi
if [ "${ROUTESPEAK_WITH_TTS:-0}" = 1 ]; then
  packages+=(espeak-ng python3)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
