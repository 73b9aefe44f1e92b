#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// The size of the lines in which memory reaches the processor.
inline constexpr std::size_t kCacheLine = 64;

/// Walks over fewer objects than this find them in the cache from one frame to the next, and asking for them ahead
/// only costs.
inline constexpr std::size_t kAskAheadFrom = 512;

/// Asks for one line. In assembly where we can: GCC takes its own hint for work without effect, and drops it along
/// with the loop or the test of the pointer around it.
inline void PrefetchLine(const void* at) {
#if defined(__x86_64__)
    asm volatile("prefetcht0 (%0)" : : "r"(at));
#elif defined(__aarch64__)
    asm volatile("prfm pldl1keep, [%0]" : : "r"(at));
#else
    __builtin_prefetch(at);
#endif
}

/// Asks for the lines that hold these bytes, ahead of their use: a hint, which never faults, and null asks for
/// nothing. A pass over thousands of objects spread over the heap spends most of its time waiting for each in turn;
/// asking for those a few places ahead lets the waits overlap.
inline void Prefetch(const void* start, std::size_t bytes = kCacheLine) {
    if (!start || bytes == 0) return;
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    for (std::uintptr_t line = address / kCacheLine; line <= (address + bytes - 1) / kCacheLine; ++line) {
        PrefetchLine(reinterpret_cast<const void*>(line * kCacheLine));
    }
}

}  // namespace engine
