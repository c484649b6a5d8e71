# Sourced by the other scripts. Moves to the project's root.
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages [GROUP...]: installs what is missing of the build's packages and of the named groups.
install_packages() {
    local wanted=() missing=() as_root=()
    mapfile -t wanted < <(awk -v groups=" $* " 'BEGIN { on = 1 }
        /^\[/ { on = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
        on && /^[a-z]/ { print $1 }' scripts/packages.txt)
    # One question for all of them: a package that dpkg does not know is not in its answer.
    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
        <(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null |
            awk '$2 == "installed" { print $1 }' | sort -u))
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >&2
    cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}
