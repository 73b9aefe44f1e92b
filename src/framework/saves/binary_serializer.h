#pragma once

#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/save_files.h"
#include "engine/storage/serializer.h"

namespace CorvelFramework {

enum class DeserializeResultType { FileNotFound, FileEmpty, Success };

template <class T>
struct DeserializeResult {
    DeserializeResultType Type;
    std::shared_ptr<T> Data;
};

/// One record to a file. Errors are thrown as `engine::StorageError`. The library that a file names is ignored, so
/// files of any version of the game stay readable.
namespace BinarySerializer {

/// False, without a word, for a file that this run could not read: what it holds is unknown.
template <class T>
bool Serialize(const T& record, const std::filesystem::path& fileName) {
    if (!engine::SaveFiles::MayWrite(fileName)) return false;
    engine::Files::Write(fileName, engine::Serialize(record));
    return true;
}

/// A file that is there but could not be read is reported, and taken for none.
template <class T>
DeserializeResult<T> Deserialize(const std::filesystem::path& fileName) {
    const std::optional<std::string> bytes = engine::SaveFiles::Read(fileName);
    if (!bytes) return {DeserializeResultType::FileNotFound};
    if (bytes->empty()) return {DeserializeResultType::FileEmpty};
    return {DeserializeResultType::Success, std::make_shared<T>(engine::Deserialize<T>(*bytes))};
}

template <class T>
std::shared_ptr<T> Clone(const T& src) {
    return std::make_shared<T>(engine::Deserialize<T>(engine::Serialize(src)));
}

}  // namespace BinarySerializer

}  // namespace CorvelFramework
