// The services' own clock: the wall clock plus an offset that a test sets or moves on (http/world.js), as the
// driver's `skip` moves the game's. The offset is kept in the world's state, so a data folder keeps its time across
// restarts. It never runs backwards on its own; a test that sets an earlier time gets it, and the residents wait for
// their next turn from there.
'use strict';

const KEY = 'clock';

class WorldClock {
    /// `state` is the world's part of the family store; `wall` the wall clock in milliseconds.
    constructor(state, wall = () => Date.now()) {
        this.state = state;
        this.wall = wall;
        const kept = state.get(KEY, {});
        this.offset = Number.isFinite(kept.offsetMs) ? kept.offsetMs : 0;
        this.listeners = [];
    }

    /// Milliseconds since 1970 on the services' clock.
    now() {
        return this.wall() + this.offset;
    }

    set(ms) {
        this.offset = ms - this.wall();
        this.moved();
    }

    advance(ms) {
        this.offset += ms;
        this.moved();
    }

    /// `listener()` is called after every set or advance, in order of subscription.
    onMove(listener) {
        this.listeners.push(listener);
    }

    moved() {
        this.state.put(KEY, { offsetMs: this.offset });
        for (const listener of this.listeners) {
            listener();
        }
    }
}

module.exports = { WorldClock };
