#!/usr/bin/env bash
# tools/build.sh PRESET [TARGET...]: installs the Debian packages that are missing, then builds.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
mapfile -t missing < <(grep -vxFf <(echo "$installed") tools/packages.txt)
if ((${#missing[@]})); then
    echo "Installing ${missing[*]}"
    as_root=(env DEBIAN_FRONTEND=noninteractive)
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
# Silent when there is nothing to do.
cmake --build --preset "$preset" --target "${@:-all}" | sed -u '/Re-checking globbed/d; /no work to do/d'
