#!/usr/bin/env bash
# Fails when an #include under src/ runs against the layers:
#   - the engine (platform/) includes a game or front-end header;
#   - game code (core/ runner/ track/ store/ online/ i18n/ dialogs/ ads/ content/)
#     includes a front-end header (app/);
#   - core/ includes content/ (the content builders sit above the game state);
#   - other game code includes autopilot/ (the autopilot plays the game from above);
#   - game code includes a library header that only the engine wraps (SDL, GL,
#     Bullet, curl, SQLite, ...).
# Quoted includes are resolved as the compiler does: next to the including file
# first, then from src/, so "../content/X.h" is caught like "content/X.h".
# A folder of src/ that is in no layer fails too, so a new room gets a place.
#
# Usage: scripts/check-includes.sh [ROOT]   (ROOT holds src/; default: this tree)
set -euo pipefail

root="${1:-$(dirname "$0")/..}"
if [[ ! -d "$root/src" ]]; then
  echo "check-includes: no src/ folder under $root" >&2
  exit 2
fi
cd "$root"

sources() { find src -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inl' \); }

# The file list goes first (to resolve quoted includes), then every include line.
{
  sources | sed 's/^/FILE /'
  sources | xargs -r grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' || true
} | LC_ALL=C awk '
BEGIN {
  split("core runner track store online i18n dialogs ads content autopilot", g, " ")
  for (i in g) layer[g[i]] = "game"
  layer["platform"] = "engine"
  layer["app"] = "frontend"
  # Libraries behind the engine: game code reaches them only through platform/.
  wrapped = "^(SDL|GL/|GLES|EGL/|KHR/|bullet/|Bullet|LinearMath/|btBullet|curl/|sqlite3|pugixml|stb_|stb/|ft2build|freetype/|hb[.-]|harfbuzz/|fribidi|nlohmann/|httplib|AL/)"
  problems = 0
}
$1 == "FILE" { exists[$2] = 1; next }

function normalize(path,    n, parts, out, k, i) {
  n = split(path, parts, "/")
  k = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == ".." && k > 0 && out[k] != "..") { k--; continue }
    out[++k] = parts[i]
  }
  path = ""
  for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
  return path
}
function room(path,    parts) {
  if (split(path, parts, "/") < 3 || parts[1] != "src") return ""
  return parts[2]
}
function report(msg) {
  print file ":" line ": " msg
  problems++
}

{
  # file:line:text (paths under src/ hold no colon)
  file = $0; sub(/:.*/, "", file)
  rest = substr($0, length(file) + 2)
  line = rest; sub(/:.*/, "", line)
  text = substr(rest, length(line) + 2)
  if (!match(text, /include[[:space:]]*[<"][^>"]+[>"]/)) next
  spec = substr(text, RSTART, RLENGTH)
  sub(/^include[[:space:]]*/, "", spec)
  quoted = substr(spec, 1, 1) == "\""
  name = substr(spec, 2, length(spec) - 2)

  from = room(file)
  if (from == "") next  # a file directly in src/
  if (!(from in layer)) {
    if (!(from in unplaced)) report("src/" from "/ is in no layer; give it one in scripts/check-includes.sh")
    unplaced[from] = 1
    next
  }

  dir = file; sub(/\/[^\/]*$/, "", dir)
  resolved = normalize(dir "/" name)
  if (!quoted || (!(resolved in exists) && name !~ /^\.\.?\//)) resolved = normalize("src/" name)
  to = room(resolved)

  if (!(to in layer)) {
    if (layer[from] == "game" && name ~ wrapped)
      report("game code includes <" name ">, a library only the engine (platform/) may use")
    next
  }
  if (layer[from] == "engine" && layer[to] != "engine")
    report("the engine includes a " (layer[to] == "game" ? "game" : "front-end") " header (" resolved ")")
  else if (layer[from] == "game" && layer[to] == "frontend")
    report("game code includes a front-end header (" resolved ")")
  else if (from == "core" && to == "content")
    report("core/ includes a content builder (" resolved ")")
  else if (to == "autopilot" && from != "autopilot" && layer[from] == "game")
    report("game code includes the autopilot, which sits above it (" resolved ")")
}
END {
  if (problems) {
    print problems " include(s) against the layers" > "/dev/stderr"
    exit 1
  }
}'
echo "include layering: no include against the layers"
