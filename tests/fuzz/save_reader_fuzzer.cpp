// A fuzz target for the reader of save files, on records with every kind of member.

#include <cstdlib>
#include <fstream>

#include "engine/storage/sample_records.h"
#include "fuzz/corpus.h"

/// Leaves a valid save in the corpus folder, the last argument, for the fuzzer to start from.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    sample::RegisterRecords();
    if (const auto corpus = fuzz::CorpusFolder(*argc, *argv)) {
        std::ofstream(*corpus / "seed", std::ios::binary) << engine::Serialize(sample::MakeGame());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sample::Game game;
    try {
        game = engine::Deserialize<sample::Game>({reinterpret_cast<const char*>(data), size});
    } catch (const engine::StorageError&) {
        return 0;
    }
    // Whatever was accepted must survive the next save and load unchanged.
    const std::string saved = engine::Serialize(game);
    if (engine::Serialize(engine::Deserialize<sample::Game>(saved)) != saved) std::abort();
    return 0;
}
