#!/usr/bin/env bash
# Installs the Debian packages the project needs (listed in scripts/deps/*.txt).
# Each argument NAME adds the optional list scripts/deps/optional/NAME.txt.
# Does nothing when all are present; otherwise uses apt-get, through sudo when
# not root. Non-interactive, so it works in CI.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
lists=("$here"/deps/*.txt)
for extra in "$@"; do
  list="$here/deps/optional/$extra.txt"
  [[ -f "$list" ]] || { echo "install-deps: no optional list $extra" >&2; exit 1; }
  lists+=("$list")
done
mapfile -t wanted < <(cat "${lists[@]}" | sed -e 's/#.*//' -e 's/[[:space:]]//g' | grep -v '^$' | sort -u)

missing=()
for pkg in "${wanted[@]}"; do
  status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "install-deps: missing packages and not root, and no sudo: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
