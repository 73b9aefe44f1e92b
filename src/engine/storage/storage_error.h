#pragma once

#include <stdexcept>

namespace engine {

/// A file could not be read or written, or what it holds makes no sense.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
