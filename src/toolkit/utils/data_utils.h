#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/serializer.h"

/// Keeps one whole object graph as one file in the data folder. The extension carries its own dot.
namespace Oxa::DataUtils {

/// The file's place in the data folder.
std::filesystem::path PathOf(std::string_view fileName, std::string_view fileExtention);

namespace detail {

/// False, without a word, for a file that this run could not read.
bool Write(std::string_view fileName, std::string_view fileExtention, std::string_view bytes);
void Read(std::string_view fileName, std::string_view fileExtention,
          const std::function<void(std::string_view bytes)>& use);
void WarnOfLostRecord(const std::string& key, const std::string& why);
void WarnOfDamage(std::string_view fileName, std::string_view fileExtention, const std::string& why);

}  // namespace detail

/// Throws engine::StorageError, and then leaves the old file as it was. False when the file was not written because
/// this run could not read it, and so does not know what it would replace.
template <class T>
bool SaveAsFile(const T& data, std::string_view fileName, std::string_view fileExtention) {
    return detail::Write(fileName, fileExtention, engine::Serialize(data));
}

/// Gives `T{}` for a missing or empty file, so ask for a `std::shared_ptr<Record>` to tell. A file that cannot be
/// read as a T gives the same, after an error in the log, and is kept aside. So does a file that is there but could
/// not be read at all, which is left where it is instead.
template <class T>
T LoadFromFile(std::string_view fileName, std::string_view fileExtention) {
    T data{};
    detail::Read(fileName, fileExtention, [&data](std::string_view bytes) { data = engine::Deserialize<T>(bytes); });
    return data;
}

/// What of a file of records could be read.
template <class T>
struct Records {
    T data{};
    /// The file as it was read, when anything of it could be; for a copy to keep aside.
    std::string bytes;
    /// Something of it was lost, and each loss was a warning.
    bool isDamaged = false;
};

/// The same for a T that holds a map from key to record, each of which is read on its own: one that cannot be is
/// left out with a warning that names its key. Of a stream damaged elsewhere, what lies whole before the damage is
/// kept, with a warning that names the file. Keep a copy of a damaged file aside with KeepCopyAside.
template <class T>
Records<T> LoadRecordsFromFile(std::string_view fileName, std::string_view fileExtention) {
    Records<T> records;
    detail::Read(fileName, fileExtention, [&](std::string_view bytes) {
        const engine::Losses losses{
            .onLostRecord =
                [&records](const std::string& key, const std::string& why) {
                    detail::WarnOfLostRecord(key, why);
                    records.isDamaged = true;
                },
            .onDamage =
                [&](const std::string& why) {
                    detail::WarnOfDamage(fileName, fileExtention, why);
                    records.isDamaged = true;
                },
        };
        records.data = engine::Deserialize<T>(bytes, losses);
        records.bytes = bytes;
    });
    return records;
}

/// Keeps a copy of the file as it was read, of which only a part could be used, as `<name>.unreadable`. The file
/// itself stays until a save replaces it.
void KeepCopyAside(std::string_view fileName, std::string_view fileExtention, std::string_view bytes);

/// A missing file is no error. Throws engine::StorageError.
void DeleteFile(std::string_view fileName, std::string_view fileExtention);

/// Wraps any text in a stream, and that in Base64.
std::string JsonToBase64String(const std::string& json);
/// Throws engine::StorageError.
std::string Base64ToString(std::string_view base64);

}  // namespace Oxa::DataUtils
