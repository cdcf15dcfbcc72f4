# shellcheck shell=bash
# What ./play, ./check and tools/drive share: the packages of packages.txt, and the build of one preset.
# Sourced, not run. Messages go to standard error, so that a caller's standard output stays its own.

TAVIMO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Installs the packages of packages.txt that are not installed yet. Silent when none is missing.
install_missing_packages() {
    local wanted installed missing
    mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$TAVIMO_ROOT/packages.txt")
    # dpkg-query names only the packages it knows of, and fails for the others: those are missing too.
    installed=$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${wanted[@]}" 2>/dev/null |
        awk '$2 == "ii" { print $1 }' || true)
    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxF -f <(printf '%s\n' "$installed") || true)
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${#missing[@]} missing packages: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
}

# Configures the preset when its build folder is new, then builds the given targets (all when none is given).
# It prints nothing when the build is up to date, and the build's progress when there is something to do.
build_preset() {
    local preset=$1
    shift
    local folder=$TAVIMO_ROOT/build/$preset output
    if [ ! -f "$folder/build.ninja" ]; then
        echo "Configuring the $preset build" >&2
        output=$(cd "$TAVIMO_ROOT" && cmake --preset "$preset" 2>&1) || {
            printf '%s\n' "$output" >&2
            return 1
        }
    fi
    local targets=()
    [ $# -eq 0 ] || targets=(--target "$@")
    # Ninja checks the globbed folders on every run and says so: only a step beyond that is worth a word.
    (cd "$TAVIMO_ROOT" && cmake --build --preset "$preset" "${targets[@]}" 2>&1) |
        awk -v what="$preset${1:+ ($*)}" '
            /Re-checking globbed directories|^ninja: no work to do/ { next }
            !announced { print "Building " what; announced = 1 }
            { print; fflush() }' >&2
}
