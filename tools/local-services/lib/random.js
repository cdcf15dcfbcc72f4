// A small seeded generator (mulberry32), so that a seed draws the same world and the same turns on every machine.
'use strict';

/// A function that returns the next number in [0, 1) of the sequence that `seed` starts.
function seeded(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

/// A seed made of several whole numbers, spread so that neighbouring inputs start unrelated sequences.
function mix(...parts) {
    let hash = 0x811c9dc5;
    for (const part of parts) {
        hash = Math.imul(hash ^ (part >>> 0), 0x01000193) >>> 0;
        hash = Math.imul(hash ^ Math.floor(part / 4294967296), 0x01000193) >>> 0;
    }
    return hash;
}

const between = (random, low, high) => low + Math.floor(random() * (high - low + 1));
const pick = (random, items) => items[Math.floor(random() * items.length)];

module.exports = { seeded, mix, between, pick };
