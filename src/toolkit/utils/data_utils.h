#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/serializer.h"

/// Keeps one whole object graph as one file in the data folder. The extension carries its own dot.
namespace Oxa::DataUtils {

namespace detail {

void Write(std::string_view fileName, std::string_view fileExtention, std::string_view bytes);
void Read(std::string_view fileName, std::string_view fileExtention, const std::function<void(std::string_view)>& use);

}  // namespace detail

/// Throws engine::StorageError, and then leaves the old file as it was.
template <class T>
void SaveAsFile(const T& data, std::string_view fileName, std::string_view fileExtention) {
    detail::Write(fileName, fileExtention, engine::Serialize(data));
}

/// Gives `T{}` for a missing or empty file, so ask for a `std::shared_ptr<Record>` to tell. A file that cannot be
/// read as a T gives the same, after an error in the log, and is kept aside.
template <class T>
T LoadFromFile(std::string_view fileName, std::string_view fileExtention) {
    T data{};
    detail::Read(fileName, fileExtention, [&data](std::string_view bytes) { data = engine::Deserialize<T>(bytes); });
    return data;
}

/// A missing file is no error. Throws engine::StorageError.
void DeleteFile(std::string_view fileName, std::string_view fileExtention);

/// Wraps any text in a stream, and that in Base64.
std::string JsonToBase64String(const std::string& json);
/// Throws engine::StorageError.
std::string Base64ToString(std::string_view base64);

}  // namespace Oxa::DataUtils
