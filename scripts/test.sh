#!/usr/bin/env bash
# Sets everything up, then runs every test. Window tests use Qt's offscreen platform; a test that needs
# a real X server starts its own.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$ZQ_BUILD" --output-on-failure --timeout 600
