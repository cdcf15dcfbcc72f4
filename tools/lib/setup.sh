# shellcheck shell=bash
# What ./play, ./check and tools/drive share: the packages of packages.txt, and the build of one preset.
# Sourced, not run. Messages go to standard error, so that a caller's standard output stays its own.

TAVIMO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Installs the packages of packages.txt that are not installed yet. Silent when none is missing. A line may name a
# command after the package ("npm command:npm"): the package then also counts as there when that command is, as when
# Node comes from another source that brings npm along.
install_missing_packages() {
    local wanted=() installed missing lines line package alternative
    mapfile -t lines < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$TAVIMO_ROOT/packages.txt")
    for line in "${lines[@]}"; do
        read -r package alternative <<<"$line"
        if [[ $alternative == command:* ]] && command -v "${alternative#command:}" >/dev/null; then
            continue
        fi
        wanted+=("$package")
    done
    [ ${#wanted[@]} -eq 0 ] && return 0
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

LOCAL_SERVICES=$TAVIMO_ROOT/tools/local-services
LOCAL_SERVICES_PORT=${TAVIMO_SERVER_PORT:-11116}
LOCAL_SERVICES_HTTP_PORT=${TAVIMO_HTTP_PORT:-11117}

# Installs the local services' Node packages from their lock file when they are missing or older than it. Prints
# nothing when all is in place; otherwise, when they cannot be had, prints why on standard output and returns 1.
prepare_local_services() {
    if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
        echo "Node or npm is not installed"
        return 1
    fi
    local installed=$LOCAL_SERVICES/node_modules/.package-lock.json output
    if [ -f "$installed" ] && [ ! "$LOCAL_SERVICES/package-lock.json" -nt "$installed" ]; then
        return 0
    fi
    # From the cache when it has them, so that a machine without a network still gets them after the first time.
    if ! output=$(cd "$LOCAL_SERVICES" && npm ci --prefer-offline --no-audit --no-fund 2>&1); then
        echo "npm ci failed: $(printf '%s\n' "$output" | grep -m1 -i 'err' || printf '%s\n' "$output" | tail -1)"
        return 1
    fi
}

# Starts the local services with their state in the folder $1 and waits until they listen on LOCAL_SERVICES_PORT
# (the game server) and LOCAL_SERVICES_HTTP_PORT (the configuration gateway).
# Sets services_pid. When they cannot start it says why in one line on standard error and returns 1.
start_local_services() {
    local data=$1 problem output
    if ! problem=$(prepare_local_services); then
        echo "Playing offline: $problem" >&2
        return 1
    fi
    mkdir -p "$data"
    output=$data/output.txt
    node "$LOCAL_SERVICES/main.js" --data "$data" --port "$LOCAL_SERVICES_PORT" \
        --http-port "$LOCAL_SERVICES_HTTP_PORT" >"$output" 2>&1 &
    services_pid=$!
    for _ in $(seq 100); do
        grep -q 'http services listening on' "$output" && return 0
        kill -0 "$services_pid" 2>/dev/null || break
        sleep 0.1
    done
    stop_local_services
    echo "Playing offline: the local services did not start: $(tail -n 1 "$output")" >&2
    return 1
}

# Stops what start_local_services started, if anything.
stop_local_services() {
    if [ -n "${services_pid:-}" ]; then
        kill "$services_pid" 2>/dev/null || true
        wait "$services_pid" 2>/dev/null || true
        services_pid=
    fi
}
