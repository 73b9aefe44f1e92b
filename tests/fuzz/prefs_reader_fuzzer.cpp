// A fuzz target for the reading of preferences member by member, against the reading of the whole text.

#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/storage/json.h"
#include "fuzz/corpus.h"

using engine::Json;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (const auto corpus = fuzz::CorpusFolder(*argc, *argv)) {
        std::ofstream(*corpus / "seed", std::ios::binary) << "{\n  \"count\": 19,\n  \"name\": \"\\u0416\\\"]}\",\n  "
                                                             "\"time\": 19.5,\n  \"odd\": [[{\"a\": null}], true]\n}\n";
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<Json::Member> members;
    bool isWhole = true;
    try {
        members = Json::Members(text);
    } catch (const engine::StorageError&) {
        isWhole = false;
    }
    // Read leniently, a whole object gives the same members and no damage, and a damaged one those before the damage.
    std::string damage;
    std::vector<Json::Member> lenient;
    try {
        lenient = Json::Members(text, &damage);
    } catch (const engine::StorageError&) {
        if (isWhole) std::abort();
    }
    if (isWhole ? !damage.empty() : !lenient.empty() && damage.empty()) std::abort();
    if (isWhole && lenient.size() != members.size()) std::abort();
    if (!isWhole) members = lenient;
    // Each member read on its own gives what the whole text gives, wherever the whole can be read.
    std::map<std::string, std::string> byName;
    for (const auto& [key, value] : members) {
        if (key.data() < text.data() || value.data() + value.size() > text.data() + text.size()) std::abort();
        try {
            byName[Json::Parse(key).Text()] = Json::Parse(value).Text();
        } catch (const engine::StorageError&) {
        }
    }
    Json whole;
    try {
        whole = Json::Parse(text);
    } catch (const engine::StorageError&) {
        return 0;
    }
    if (!whole.Is(Json::Kind::Object)) return 0;
    if (byName.size() != whole.Items().size()) std::abort();
    for (const Json& item : whole.Items()) {
        if (byName[item.Key()] != item.Text()) std::abort();
    }
    return 0;
}
