/*
 * Builds one fixed game whose records mix enums, nested classes, sets, maps, shared pointers and
 * nulls. RegisterRecords has to run before such a game is serialized, because its records are held
 * as StoredObject and an unregistered class is refused there.
 */
#pragma once

#include "engine/storage/serializer.h"

/// A saved game with every kind of member, for the tests and the fuzzer.
namespace sample {

enum class Coin { Soft, Hard = 10 };

using Purse = engine::OrderedMap<Coin, float>;

struct Wallet {
    std::shared_ptr<Purse> held;
    std::shared_ptr<Purse> spent;
    ENGINE_STORED("Sample.Wallet+Data", held, spent)
};

struct Item {
    Coin type{};
    int count = 0;
    ENGINE_STORED("Sample.Item", type, count)
};

using Bag = std::vector<std::shared_ptr<Item>>;

struct Diary {
    std::string title;
    bool isOpen = false;
    int64_t ticks = 0;
    double distance = 0;
    Item favourite;
    engine::OrderedSet<int> flags;
    engine::OrderedMap<int, engine::OrderedMap<Coin, int>> finds;
    ENGINE_STORED("Sample.Diary", title, isOpen, ticks, distance, favourite, flags, finds)
};

struct Game {
    engine::OrderedMap<std::string, engine::StoredObject> records;
    ENGINE_STORED("Sample.Game", records)
};

inline void RegisterRecords() {
    engine::RegisterStored<Wallet, Purse, Bag, Diary>();
}

inline Game MakeGame() {
    // Hard goes in before Soft although its value is larger, so a map that sorted its keys would
    // be noticed.
    const auto purse = std::make_shared<Purse>();
    (*purse)[Coin::Hard] = 2.5f;
    (*purse)[Coin::Soft] = -0.1f;
    const auto key = std::make_shared<Item>(Item{Coin::Hard, -3});
    // The title takes 214 bytes, too long for a one-byte length, and the ticks do not fit in 32
    // bits.
    Diary diary{"Дневник" + std::string(200, '!'), true, -(int64_t{1} << 40), 0.1, *key};
    diary.flags.insert(7);
    diary.flags.insert(-2);
    diary.finds[4][Coin::Hard] = 9;

    Game game;
    game.records["wallet"] = engine::StoredObject::Of(Wallet{purse, nullptr});
    game.records["purse"] = purse;
    // One Item stands twice, to show whether sharing survives.
    game.records["bag"] = engine::StoredObject::Of(Bag{key, nullptr, key});
    game.records["diary"] = engine::StoredObject::Of(diary);
    game.records["nothing"] = nullptr;
    return game;
}

}  // namespace sample
