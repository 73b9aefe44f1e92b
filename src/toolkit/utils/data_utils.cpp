/*
 * Turns a name and extension into a path in the data folder and moves bytes between that file and
 * the templates of the header, which do the serializing. Reading reports failures to the log,
 * while writing and deleting let exceptions reach the caller. Two further functions pack text into
 * Base64 and back.
 */
#include "toolkit/utils/data_utils.h"

#include <algorithm>
#include <bit>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/app.h"
#include "engine/storage/base64.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/save_files.h"

namespace Oxa::DataUtils {

using namespace engine;

std::filesystem::path PathOf(std::string_view fileName, std::string_view fileExtention) {
    return fmt::format("{}/{}{}", App::DataFolder().string(), fileName, fileExtention);
}

bool detail::Write(std::string_view fileName, std::string_view fileExtention, std::string_view bytes) {
    const std::filesystem::path path = PathOf(fileName, fileExtention);
    // Asked before each write, so that a file that could not be read is not replaced by fresh
    // data.
    if (!SaveFiles::MayWrite(path)) return false;
    Files::Write(path, bytes);
    return true;
}

void detail::Read(std::string_view fileName, std::string_view fileExtention,
                  const std::function<void(std::string_view)>& use) {
    const std::filesystem::path path = PathOf(fileName, fileExtention);
    try {
        const std::optional<std::string> bytes = SaveFiles::Read(path);
        // The callback runs inside the try, so an error while deserializing is also logged and
        // puts the file aside. In LoadFromFile such an error comes before the assignment, and the
        // caller gets `T{}`.
        if (bytes && !bytes->empty()) use(*bytes);
    } catch (const std::exception& error) {
        Log::Error("LoadFromFile exeption: {} ({})", error.what(), path.string());
        Files::KeepAside(path);
    }
}

void detail::WarnOfLostRecord(const std::string& key, const std::string& why) {
    Log::Warning("The record {} of the save cannot be read, and its owner starts afresh: {}",
                 Printable(Json::Quote(key)), why);
}

void detail::WarnOfDamage(std::string_view fileName, std::string_view fileExtention, const std::string& why) {
    Log::Warning("{} is damaged, and what lies whole before the damage is kept: {}",
                 PathOf(fileName, fileExtention).string(), why);
}

void KeepCopyAside(std::string_view fileName, std::string_view fileExtention, std::string_view bytes) {
    SaveFiles::KeepCopyAside(PathOf(fileName, fileExtention), bytes);
}

void DeleteFile(std::string_view fileName, std::string_view fileExtention) {
    Files::Delete(PathOf(fileName, fileExtention));
}

std::string JsonToBase64String(const std::string& json) {
    // The text covers the whole of a buffer that grows by doubling; the room left in it is zeros.
    constexpr size_t kSmallestBuffer = 256;
    std::string buffer = Serialize(json);
    // A stream of 10 bytes grows to 256 and one of 300 to 512; `resize` fills the added room with
    // zeros.
    buffer.resize(std::max(kSmallestBuffer, std::bit_ceil(buffer.size())));
    return ToBase64(buffer);
}

std::string Base64ToString(std::string_view base64) {
    return Deserialize<std::string>(FromBase64(base64));
}

}  // namespace Oxa::DataUtils
