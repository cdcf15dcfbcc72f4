#pragma once

#include <cstdint>

namespace Tavimo::Testing {

/// Counts heap allocations on the threads that ask for it. In a build with a sanitizer it counts every allocation
/// the sanitizer sees; in one without, every `operator new`, which the program that links this file then routes
/// through it (the GL driver's own `malloc` calls are not counted there).
///
/// Turns counting on or off for the calling thread.
void CountAllocations(bool on);
/// How many allocations the counting threads have made so far.
uint64_t AllocationsCounted();
/// `call` runs at each counted allocation, with counting off on its thread while it runs; null for none.
void OnCountedAllocation(void (*call)());

}  // namespace Tavimo::Testing
