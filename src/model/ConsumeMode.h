// Whether the effects of a tool use, a need refill or earned coins are applied
// at once or handed to the influence manager as pending influences, which the
// screens apply when the reward sprite lands.
#pragma once

// The underlying type is fixed so that any int a caller passes is a valid
// value: every value other than 0 and 1 behaves as kConsumeXpDeferred (and,
// for coins, as deferred).
enum ConsumeMode : int {
    kConsumeAllDeferred = 0,  // needs and XP (or coins) become influences
    kConsumeAllImmediate = 1, // everything is applied now
    kConsumeXpDeferred = 2,   // the need change is applied now, the XP becomes an influence
};
