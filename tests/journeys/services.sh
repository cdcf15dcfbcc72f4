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
