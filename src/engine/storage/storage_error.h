#pragma once

#include <stdexcept>

namespace engine {

/// A file could not be read or written, or what it holds makes no sense.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file is there but could not be read whole. That says nothing of what it holds, which may be the player's
/// progress: it is not damaged, and must not be written over.
class ReadError : public StorageError {
public:
    using StorageError::StorageError;
};

}  // namespace engine
