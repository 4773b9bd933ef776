#!/usr/bin/env bash
# scripts/check-includes.sh on small trees: a clean tree passes, and each planted
# include against the layers fails, named by file and line.
set -uo pipefail

check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-includes.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
n=0

# plant TREE FILE LINE...: writes FILE under TREE with the given lines.
plant() {
  local tree="$1" file="$2"
  shift 2
  mkdir -p "$(dirname "$tree/$file")"
  printf '%s\n' "$@" > "$tree/$file"
}

clean="$work/clean"
plant "$clean" src/platform/Engine.h '#pragma once' '#include <vector>'
plant "$clean" src/platform/Engine.cpp '#include "platform/Engine.h"' '#include <SDL2/SDL.h>'
plant "$clean" src/platform/scene/Mesh.h '#pragma once'
plant "$clean" src/platform/scene/Mesh.cpp '#include "Mesh.h"' '#include "../Engine.h"'
plant "$clean" src/core/Modules.h '#pragma once' '#include "platform/Engine.h"'
plant "$clean" src/core/Modules.cpp '#include "core/Modules.h"' '#include "../i18n/Texts.h"' \
  '// #include "app/AppOptions.h" is only a comment' '#include <string>'
plant "$clean" src/i18n/Texts.h '#pragma once'
plant "$clean" src/content/GameBoot.cpp '#include "core/Modules.h"' '#include "platform/scene/Mesh.h"'
plant "$clean" src/app/main.cpp '#include "content/GameBoot.h"' '#include "platform/Engine.h"' '#include <SDL2/SDL.h>'

out="$("$check" "$clean" 2>&1)"
if [[ $? -ne 0 ]]; then
  echo "FAIL: the clean tree is refused:"
  echo "$out"
  failures=$((failures + 1))
fi

# file | include line | what the check must say about it
cases='
src/platform/Input.cpp|#include "core/Modules.h"|the engine includes a game header (src/core/Modules.h)
src/platform/render/Gl.cpp|#  include <content/GameBoot.h>|the engine includes a game header (src/content/GameBoot.h)
src/platform/ui/Button.cpp|#include "app/AppOptions.h"|the engine includes a front-end header (src/app/AppOptions.h)
src/runner/Hero.cpp|#include "app/HeadlessRun.h"|game code includes a front-end header (src/app/HeadlessRun.h)
src/core/Boot.cpp|#include "content/MainScene.h"|core/ includes a content builder (src/content/MainScene.h)
src/core/run/Boot.cpp|#include "../../content/MainScene.h"|core/ includes a content builder (src/content/MainScene.h)
src/track/Segment.cpp|#include <SDL2/SDL.h>|game code includes <SDL2/SDL.h>, a library only the engine
src/store/Shop.cpp|#include <btBulletDynamicsCommon.h>|game code includes <btBulletDynamicsCommon.h>, a library only the engine
src/online/Post.cpp|#include "curl/curl.h"|game code includes <curl/curl.h>, a library only the engine
src/score/Board.cpp|#include "core/Modules.h"|src/score/ is in no layer
'
while IFS='|' read -r file include want; do
  [[ -z "$file" ]] && continue
  tree="$work/case$((++n))"
  cp -r "$clean" "$tree"
  plant "$tree" "$file" '// a planted file' "$include"
  out="$("$check" "$tree" 2>&1)"
  status=$?
  if [[ $status -ne 1 || "$out" != *"$file:2: $want"* ]]; then
    echo "FAIL: $file with '$include': status $status, expected 1 and '$file:2: $want'; it said:"
    echo "$out"
    failures=$((failures + 1))
  fi
done <<< "$cases"

if "$check" "$work/missing" > /dev/null 2>&1; then
  echo "FAIL: a folder without src/ passes"
  failures=$((failures + 1))
fi

if [[ $failures -ne 0 ]]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "include check: the clean tree passes and every planted include is refused"
