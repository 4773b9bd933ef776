#!/usr/bin/env bash
# Starts the game from a build directory: in a window when there is a display,
# otherwise a short headless run that prints its report. Unless a score server is
# named (--score-server or ZORVIK_SCORE_SERVER), the game uses the local one at
# 127.0.0.1:8787, started here on SQLite in the game's data folder when nothing
# answers there, and stopped again when the game ends.
set -euo pipefail
build="${1:-build}"
shift || true

game=("$build/zorvik")
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && "${SDL_VIDEODRIVER:-}" != "offscreen" ]]; then
  echo "run-game: no display; playing ten seconds headless (build/zorvik --help for more)" >&2
  game+=(--headless --seconds 10)
fi

host=127.0.0.1
port=8787
named=no
data_dir=""
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    --score-server) named=yes ;;
    --data-dir) data_dir="${args[i + 1]:-}" ;;
  esac
done
[[ -n "${ZORVIK_SCORE_SERVER:-}" ]] && named=yes

answers() { (exec 3<>"/dev/tcp/$host/$port") 2>/dev/null; }

server_pid=""
stop_server() {
  if [[ -n "$server_pid" ]]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
}

if [[ "$named" == no ]]; then
  if ! answers; then
    if [[ -z "$data_dir" ]]; then
      if [[ -n "${XDG_DATA_HOME:-}" ]]; then data_dir="$XDG_DATA_HOME/zorvik"
      elif [[ -n "${HOME:-}" ]]; then data_dir="$HOME/.local/share/zorvik"
      else data_dir="zorvik-data"; fi
    fi
    if [[ -x "$build/zorvik-server" ]] && mkdir -p -- "$data_dir"; then
      "$build/zorvik-server" --listen "$host:$port" --database "$data_dir/scores.sqlite" \
        >>"$data_dir/score-server.log" 2>&1 &
      server_pid=$!
      trap stop_server EXIT
      trap 'exit 130' INT
      trap 'exit 143' TERM
      for _ in $(seq 50); do
        answers && break
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.1
      done
      if answers; then
        echo "run-game: score server on http://$host:$port (log: $data_dir/score-server.log)" >&2
      else
        echo "run-game: the local score server did not start (see $data_dir/score-server.log); playing offline" >&2
        stop_server
        server_pid=""
      fi
    else
      echo "run-game: no $build/zorvik-server; playing without a score server" >&2
    fi
  fi
  game+=(--score-server "http://$host:$port" --link-server "http://$host:$port")
fi

if [[ -z "$server_pid" ]]; then
  exec "${game[@]}" "$@"
fi
"${game[@]}" "$@"
