#pragma once

#include <utility>

namespace engine {
namespace detail {

template <class T>
inline T* staticInstance = nullptr;

void AtRunEnd(void (*destroy)());

}  // namespace detail

/// The one `T` of this run: made on first use, and destroyed with the application, the newest first.
/// All process-wide state lives here, which is what lets a test boot the game many times.
template <class T>
T& Static() {
    if (!detail::staticInstance<T>) [[unlikely]] {
        detail::staticInstance<T> = new T();
        detail::AtRunEnd([] { delete std::exchange(detail::staticInstance<T>, nullptr); });
    }
    return *detail::staticInstance<T>;
}

/// The same without creating it; null also while it is being destroyed.
template <class T>
T* StaticIfMade() {
    return detail::staticInstance<T>;
}

/// The application's last act.
void DestroyStatics();

}  // namespace engine
