# shellcheck shell=bash
# What the journeys that start the local services share. Sourced, not run.

# Prints the port that the services' output file $1 names for $2 ("http services" or "game server") once they
# listen, waiting for as long as the process $3 lives: a busy machine only makes the wait longer. Fails when the
# process ends first.
listening_port() {
    local output=$1 what=$2 pid=$3 port
    while kill -0 "$pid" 2>/dev/null; do
        port=$(sed -n "s/^$what listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p" "$output")
        if [ -n "$port" ]; then
            echo "$port"
            return 0
        fi
        sleep 0.1
    done
    echo "the local services ended before they listened: $(tail -n 1 "$output")" >&2
    return 1
}

# Moves the clock of the services whose HTTP port is $1: `move_services_clock PORT set 2030-01-02T10:00:00Z` or
# `move_services_clock PORT advanceSeconds 3600`. Returns once the residents have taken the turns it passed.
move_services_clock() {
    node -e 'const [url, how, value] = process.argv.slice(1);
        fetch(url, { method: "POST", body: JSON.stringify({ [how]: how === "set" ? value : Number(value) }) })
            .then((response) => process.exit(response.ok ? 0 : 1), () => process.exit(1))' \
        "http://127.0.0.1:$1/world/clock" "$2" "$3" || { echo "the services' clock could not be moved: $2 $3" >&2; return 1; }
}

# Sets the services' clock (HTTP port $1) to the time that the file $2 gives on its line "$3 TIME", when it has one.
set_services_clock_from() {
    [ -f "$2" ] || return 0
    local at
    at=$(sed -n "s/^$3 //p" "$2")
    [ -n "$at" ] || return 0
    move_services_clock "$1" set "$at"
}
