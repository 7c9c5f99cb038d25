#!/usr/bin/env bash
# Installs what is missing, builds the web page and serves it on
# http://127.0.0.1:PORT/ (8080 by default) until stopped with Ctrl+C.
# Usage: tools/run-web.sh [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
case $port in
    '' | *[!0-9]*) echo "usage: tools/run-web.sh [PORT]" >&2; exit 2 ;;
esac
bash tools/install-deps.sh
bash tools/build-web.sh
exec node web/tools/serve.mjs build-web "$port"
