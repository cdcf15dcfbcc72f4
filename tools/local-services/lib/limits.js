// A token bucket: at most `burst` at once, refilled by `perSecond`. It bounds what all links together may do, where a
// limit per link would not hold against many links.
'use strict';

class Bucket {
    constructor(burst, perSecond, now = () => Date.now()) {
        this.burst = burst;
        this.perSecond = perSecond;
        this.now = now;
        this.tokens = burst;
        this.filled = now();
    }

    /// Takes one token when there is one.
    take() {
        const now = this.now();
        this.tokens = Math.min(this.burst, this.tokens + ((now - this.filled) / 1000) * this.perSecond);
        this.filled = now;
        if (this.tokens < 1) {
            return false;
        }
        this.tokens -= 1;
        return true;
    }
}

module.exports = { Bucket };
