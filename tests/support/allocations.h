#pragma once

#include <cstddef>

namespace test {

/// How often this thread has called `new` so far.
std::size_t AllocationCount();

template <class Function>
std::size_t AllocationsIn(Function function) {
    const std::size_t before = AllocationCount();
    function();
    return AllocationCount() - before;
}

}  // namespace test
