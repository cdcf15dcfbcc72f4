/*
 * Counts heap allocations made by threads that have switched counting on. The build picks the
 * source: under a sanitizer its malloc hook reports them, otherwise the program's replaced
 * operator new goes through Allocate or AllocateAligned. Both ways end in Count, which looks at
 * the calling thread's own flag, raises one total shared by all threads and runs the callback if
 * one is set.
 */
#include "support/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TAVIMO_SANITIZED 1
#endif
#endif

#ifdef TAVIMO_SANITIZED
#include <sanitizer/allocator_interface.h>
#else
#include <algorithm>
#endif

namespace Tavimo::Testing {
namespace {

thread_local bool counting = false;
std::atomic<uint64_t> counted{0};
std::atomic<void (*)()> onCounted{nullptr};

void Count() {
    if (!counting) {
        return;
    }
    // Relaxed order is enough, as the total publishes no other data.
    counted.fetch_add(1, std::memory_order_relaxed);
    if (auto* call = onCounted.load(std::memory_order_relaxed)) {
        // An allocation inside the callback would otherwise come back into Count and call it again
        // without end.
        counting = false;
        call();
        counting = true;
    }
}

}  // namespace

#ifdef TAVIMO_SANITIZED

namespace {

void Allocated(const volatile void*, size_t) {
    Count();
}

// The hooks are installed as a pair; freeing leaves the total alone.
void Freed(const volatile void*) {}

}  // namespace

void CountAllocations(bool on) {
    // The sanitizer keeps a few hooks for the whole process: install ours once.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(Allocated, Freed) != 0;
    (void)installed;
    counting = on;
}

#else

void CountAllocations(bool on) {
    counting = on;
}

#endif

uint64_t AllocationsCounted() {
    return counted.load(std::memory_order_relaxed);
}

void OnCountedAllocation(void (*call)()) {
    onCounted = call;
}

}  // namespace Tavimo::Testing

#ifndef TAVIMO_SANITIZED

namespace {

void* Allocate(std::size_t size) {
    Tavimo::Testing::Count();
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Tavimo::Testing::Count();
    void* memory = nullptr;
    // posix_memalign wants at least the size of a pointer: an alignment of 4 becomes 8 on a 64-bit
    // system.
    const auto align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    if (posix_memalign(&memory, align, size == 0 ? 1 : size) != 0) {
        throw std::bad_alloc();
    }
    return memory;
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // This form reports failure by null, so the exception must not leave a noexcept function.
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
// Allocate and AllocateAligned both return memory that free accepts, so the delete forms can
// ignore size and alignment.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

#endif
