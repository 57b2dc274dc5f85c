#!/usr/bin/env bash
# Sets everything up, then starts Teslivo on its built-in dictionary.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" "$root/build"
app=$root/build/bin/teslivo
if [[ -x $app ]]; then
  exec "$app"
fi
echo "start: everything is built (build/bin); the main window comes with a later change."
