#!/usr/bin/env bash
# Sets everything up, then starts Teslivo on its built-in dictionary.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" "$root/build"
exec "$root/build/bin/teslivo"
