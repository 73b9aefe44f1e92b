/*
 * Checks the codec from both sides: what it writes is compared with streams put together by hand,
 * and what it reads comes from its own output, from other spellings and from damaged bytes. The
 * small builders at the top nest into one another, and FailureOf turns a refused stream into its
 * message. The later tests take the bytes of the sample game, cut them or change them at each
 * position, and look at which error or which records come out.
 */
#include "engine/storage/serializer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/storage/sample_records.h"

namespace {

using namespace engine;
using namespace sample;
using namespace std::string_literals;

struct Switches {
    int Level = 0;
    bool SoundsOn = true;
    ENGINE_STORED("Sample.Switches", Level, SoundsOn)
};

struct Empty {
    ENGINE_STORED("Empty")
};

struct Link {
    std::shared_ptr<Link> next;
    ENGINE_STORED("Link", next)
};

// Streams are spelled out by hand from the published format, so that the codec is not only tested against itself.
std::string Int(int32_t value) {
    // Copies the value as it lies in memory, so on a little-endian machine Int(2) gives the bytes
    // 02 00 00 00.
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// Puts the length in a single byte, which holds only for texts under 128 bytes. The 16 KB text
// further down therefore spells its length out in three bytes.
std::string Text(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}

std::string Stream(const std::string& records) {
    // The root is object 1, so the object meant as the root has to carry that id. The s suffix
    // keeps the zero byte, which a plain literal would end at.
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0b";
}

const std::string kLibrary = "\x0c" + Int(2) + Text("Vossel");
const std::string kSwitchesNames = Int(1) + Text("Sample.Switches") + Int(2) + Text("Level") + Text("SoundsOn");
// The class ends with the id of its library, the same 2 that kLibrary declares. The values of the
// members follow directly after it.
const std::string kSwitchesClass = kLibrary + "\x05" + kSwitchesNames + "\0\0\x08\x01"s + Int(2);

/// The root is a list whose array is object 2.
template <class T>
std::string ListOf(const std::string& array) {
    return Stream("\x05" + Int(1) + Text(nrbf::NameOf<std::vector<T>>()) + Int(1) + Text("values") + "\x02" + Int(9) +
                  array);
}

// Hands each piece its index, counted from 0. Callers add an offset to get fresh object ids, while
// Repeat(50000, Int) uses the index itself and so yields 50000 different keys.
std::string Repeat(int count, auto piece) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece(i);
    return text;
}

// Catches StorageError alone, so an exception of another type escapes and fails the calling test.
// An accepted stream gives a text that matches none of the reasons looked for below.
template <class T>
std::string FailureOf(const std::string& bytes) {
    try {
        Deserialize<T>(bytes);
    } catch (const StorageError& error) {
        return error.what();
    }
    return "no failure";
}

TEST(Serializer, WritesThePublishedFormat) {
    EXPECT_EQ(Serialize(Switches{-7, false}), Stream(kSwitchesClass + Int(-7) + "\0"s));
    EXPECT_EQ(Serialize(Empty{}), Stream(kLibrary + "\x05" + Int(1) + Text("Empty") + Int(0) + Int(2)));
    EXPECT_EQ(Serialize("hello"s), Stream("\x06" + Int(1) + Text("hello")));
    // A bare number cannot be a root by itself, so it goes out as a class with the one member
    // m_value.
    EXPECT_EQ(Serialize(5),
              Stream("\x04" + Int(1) + Text("System.Int32") + Int(1) + Text("m_value") + "\0\x08"s + Int(5)));
}

TEST(Serializer, ReadsARecordAsOtherWritersSpellIt) {
    const std::string streams[] = {
        // Another library and version, and spare bytes after the end.
        Stream("\x0c" + Int(77) + Text("Game, Version=9.1") + "\x05" + kSwitchesNames + "\0\0\x08\x01"s + Int(77) +
               Int(3) + "\0"s) +
            "\0\0\0"s,
        // No member types.
        Stream(kLibrary + "\x03" + kSwitchesNames + Int(2) + Int(3) + "\0"s),
        // Other order, a boxed value and a member we do not know.
        Stream(kLibrary + "\x05" + Int(1) + Text("Sample.Switches") + Int(3) + Text("SoundsOn") + Text("Note") +
               Text("Level") + "\0\x01\x02\x01"s + Int(2) + "\0\x06"s + Int(3) + Text("hi") + "\x08\x08" + Int(3)),
    };
    // Both expected values differ from the defaults 0 and true, so a member that was skipped or
    // mismatched cannot pass unseen.
    for (const std::string& stream : streams) {
        const auto switches = Deserialize<std::shared_ptr<Switches>>(stream);
        EXPECT_EQ(switches->Level, 3);
        EXPECT_FALSE(switches->SoundsOn);
    }
}

TEST(Serializer, RoundTripsEveryKindOfMemberAndKeepsSharing) {
    RegisterRecords();
    const std::string bytes = Serialize(MakeGame());
    Game game = Deserialize<Game>(bytes);
    // Equal bytes show that order and sharing survived. The checks below are still needed, as a
    // value dropped by the writer would be missing from both streams alike.
    EXPECT_EQ(Serialize(game), bytes);

    const auto purse = game.records["purse"].As<Purse>();
    ASSERT_TRUE(purse);
    // Hard was inserted first, so the map has kept insertion order rather than sorting Soft, which
    // is 0, before Hard, which is 10.
    EXPECT_EQ(purse->begin()->first, Coin::Hard);
    EXPECT_EQ((*purse)[Coin::Soft], -0.1f);
    EXPECT_EQ(game.records["wallet"].As<Wallet>()->held, purse);
    // Asking for another class than the one stored gives null and does not throw.
    EXPECT_FALSE(game.records["wallet"].As<Purse>());
    EXPECT_FALSE(game.records["nothing"]);

    const Bag& bag = *game.records["bag"].As<Bag>();
    // Shared pointers compare by address, so this holds only if the first and last entries are one
    // and the same object.
    EXPECT_EQ(bag, (Bag{bag[0], nullptr, bag[0]}));
    EXPECT_EQ(bag[0]->count, -3);

    Diary& diary = *game.records["diary"].As<Diary>();
    EXPECT_EQ(diary.title, "Дневник" + std::string(200, '!'));
    EXPECT_EQ(diary.ticks, -(int64_t{1} << 40));
    EXPECT_EQ(diary.distance, 0.1);
    EXPECT_TRUE(diary.flags.contains(-2));
    EXPECT_EQ(diary.finds[4][Coin::Hard], 9);
}

TEST(Serializer, RoundTripsCyclesNullsAndBoxedValues) {
    const auto ring = std::make_shared<Link>();
    // Two links that point at each other, so the reader has to hand out a link before its own next
    // is known.
    ring->next = std::make_shared<Link>(Link{ring});
    const auto copy = Deserialize<std::shared_ptr<Link>>(Serialize(ring));
    EXPECT_NE(copy->next, copy);
    EXPECT_EQ(copy->next->next, copy);
    // Each ring keeps itself alive through its shared pointers; without cutting both, their memory
    // would never be released.
    ring->next = copy->next = nullptr;

    EXPECT_EQ(Deserialize<std::shared_ptr<Link>>(Serialize(std::shared_ptr<Link>())), nullptr);
    EXPECT_EQ(Deserialize<float>(Serialize(0.7f)), 0.7f);
}

TEST(Serializer, BuildsOnlyTheClassAskedForOrARegisteredOne) {
    EXPECT_EQ(FailureOf<Empty>(Serialize(Switches{})), "The stream holds Sample.Switches in place of Empty");
    // Asking for a StoredObject leaves the choice of class to the stream, so only registered
    // classes are built. Nothing here registers Switches, and doing so would break this test.
    EXPECT_EQ(FailureOf<StoredObject>(Serialize(Switches{})), "The stream holds the unknown class Sample.Switches");
    // What could not be read back is never written.
    EXPECT_THROW(Serialize(StoredObject::Of(Switches{})), StorageError);
}

TEST(Serializer, RefusesHostileStreams) {
    using Links = std::vector<std::shared_ptr<Link>>;
    using Texts = std::vector<std::string>;
    // Stops just before the value of next, so whatever is appended becomes that value:
    // linkClass(1) + to(5) is a link whose next is object 5.
    const auto linkClass = [](int id) {
        return "\x05" + Int(id) + Text("Link") + Int(1) + Text("next") + "\x02" + Int(9);
    };
    // Repeats a class already described under classId, giving only the new object's id, and also
    // stops before the value of next.
    const auto link = [](int id, int classId) { return "\x01" + Int(id) + Int(classId); };
    const auto to = [](int id) { return "\x09" + Int(id); };
    // Announces 2147483647 elements with hardly any bytes behind them. The text case spells the
    // same number in groups of seven bits: four bytes ff give 28 set bits and 07 the last three.
    const int huge = 0x7fffffff;

    // Pairs the message got with a part of the message expected. In the backward chain link 4
    // points to 3, 5 to 4 and so on up to 1002, so no record nests deeply but the last link still
    // heads a chain of 1000. The copied text would grow from a stream of about 66 KB to some 160
    // MB.
    const std::pair<std::string, std::string> cases[] = {
        {FailureOf<std::string>(Stream("\x06" + Int(1) + "\xff\xff\xff\xff\x07")), "ends too early"},
        {FailureOf<std::vector<int>>(ListOf<int>("\x0f" + Int(2) + Int(huge) + "\x08")), "ends too early"},
        {FailureOf<std::vector<int>>(ListOf<int>("\x0f" + Int(2) + Int(-1) + "\x08")), "negative"},
        {FailureOf<std::vector<int>>(ListOf<int>("\x0f" + Int(2) + Int(1) + "\x0b" + Int(0))), "wrong type"},
        {FailureOf<Links>(ListOf<Link>("\x10" + Int(2) + Int(huge) + "\x0e" + Int(huge))), "run of nulls"},
        {FailureOf<Link>(Stream(linkClass(1) + to(5))), "object 5 is missing"},
        {FailureOf<Link>(Stream(linkClass(1) + link(1, 1) + "\x0a")), "not free"},
        {FailureOf<Link>(Stream(link(1, 4))), "class record 4"},
        {FailureOf<Switches>(Stream("\x05" + Int(1) + Text("Sample.Switches") + Int(0) + Int(2))), "lacks the member"},
        // Nested in the bytes, chained by references, and chained backwards so that each link is met at depth 1.
        {FailureOf<Link>(Stream(linkClass(1) + Repeat(9999, [&](int i) { return link(i + 2, 1); }))), "too deeply"},
        {FailureOf<Link>(
             Stream(linkClass(1) + Repeat(9999, [&](int i) { return to(i + 2) + link(i + 2, 1); }) + "\x0a")),
         "too deeply"},
        {FailureOf<Links>(ListOf<Link>("\x10" + Int(2) + Int(1000) + linkClass(3) + "\x0a" +
                                       Repeat(999, [&](int i) { return link(i + 4, 3) + to(i + 3); }))),
         "too deeply"},
        // One text of 16 KB, copied ten thousand times.
        {FailureOf<Texts>(ListOf<std::string>("\x11" + Int(2) + Int(10000) + "\x06" + Int(3) + "\x80\x80\x01" +
                                              std::string(16384, 'x') + Repeat(9999, [&](int) { return to(3); }))),
         "too often"},
        {FailureOf<OrderedSet<int>>(Stream("\x05" + Int(1) + Text(nrbf::NameOf<OrderedSet<int>>()) + Int(1) +
                                           Text("keys") + "\x02" + Int(9) + "\x0f" + Int(2) + Int(50000) + "\x08" +
                                           Repeat(50000, Int))),
         "too large"},
    };
    for (const auto& [failure, reason] : cases) EXPECT_NE(failure.find(reason), std::string::npos) << failure;
}

TEST(Serializer, SurvivesEveryCutAndEveryChangedByte) {
    RegisterRecords();
    const std::string bytes = Serialize(MakeGame());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The whole stream is left out by the loop's bound; even losing just the last byte must be
        // refused, as that is the end record.
        EXPECT_THROW(Deserialize<Game>(bytes.substr(0, i)), StorageError) << i;
        for (const int flipped : {0x01, 0x04, 0xff}) {
            std::string changed = bytes;
            changed[i] = static_cast<char>(changed[i] ^ flipped);
            // A changed byte may still leave a readable game, so success is allowed. What must not
            // happen is an exception other than StorageError, which FailureOf lets through.
            EXPECT_NO_THROW(FailureOf<Game>(changed)) << i;
        }
    }
}

TEST(Serializer, AReadOfRecordsKeepsEachOneThatLiesWholeBeforeACut) {
    RegisterRecords();
    const Game whole = MakeGame();
    const std::string bytes = Serialize(whole);
    // The diary is the last record to be written whole.
    const size_t diary = bytes.find("Sample.Diary");
    size_t keptBefore = 0;
    // Includes i == bytes.size(), the uncut stream, for which no damage may be reported.
    for (size_t i = 0; i <= bytes.size(); ++i) {
        SCOPED_TRACE(i);
        bool isDamaged = false;
        const Losses losses{.onLostRecord = [](const std::string&, const std::string&) {},
                            .onDamage = [&isDamaged](const std::string&) { isDamaged = true; }};
        try {
            const Game cut = Deserialize<Game>(bytes.substr(0, i), losses);
            EXPECT_EQ(isDamaged, i < bytes.size());
            for (const auto& [key, record] : cut.records) {
                // A kept record must be complete: it has to serialize to the same bytes as the
                // original, not merely exist.
                EXPECT_EQ(Serialize(record), Serialize(whole.records.ValueOr(key))) << key;
            }
            EXPECT_GE(cut.records.size(), keptBefore) << "a longer stream keeps no less";
            // Cut just before the diary's class name, the stream still holds the other records
            // whole.
            if (i == diary) {
                EXPECT_EQ(cut.records.size(), whole.records.size() - 1) << "all but the diary";
            }
            if (i + 1 == bytes.size()) {
                EXPECT_EQ(cut.records.size(), whole.records.size()) << "all but the end";
            }
            keptBefore = cut.records.size();
        } catch (const StorageError&) {
            // A throw is allowed only as long as no shorter cut has kept a record, and only for
            // cuts that end before the diary.
            EXPECT_EQ(keptBefore, 0) << "once the records' keys are read, only records are lost";
            EXPECT_LT(i, diary);
        }
    }
    EXPECT_EQ(keptBefore, whole.records.size());
}

TEST(Serializer, AReadOfRecordsLosesOnlyThoseThatReferToAnObjectTheStreamLacks) {
    RegisterRecords();
    const Game whole = MakeGame();
    const std::string bytes = Serialize(whole);
    // The array of values follows the last key: its type, its own id, which the map cannot do without, and its length.
    const size_t values = bytes.find("nothing") + std::string("nothing").size();
    // The offsets below rest on this layout, so the test stops here if the array does not directly
    // follow the last key.
    ASSERT_EQ(bytes[values], '\x10');
    int missing = 0;
    // From there on, a changed byte of an object's id leaves a reference to an object that is not there.
    for (size_t i = values + 9; i < bytes.size(); ++i) {
        for (const int flipped : {0x01, 0x04, 0xff}) {
            std::string changed = bytes;
            changed[i] = static_cast<char>(changed[i] ^ flipped);
            // Uses the strict read as a filter: only changes that it reports as a missing object
            // are tried again with losses allowed.
            if (FailureOf<Game>(changed).find("is missing") == std::string::npos) continue;
            SCOPED_TRACE(fmt::format("byte {} ^ {}", i, flipped));
            ++missing;
            std::vector<std::string> lost;
            bool isDamaged = false;
            const Losses losses{
                .onLostRecord = [&lost](const std::string& key, const std::string&) { lost.push_back(key); },
                .onDamage = [&isDamaged](const std::string&) { isDamaged = true; }};
            const Game read = Deserialize<Game>(changed, losses);
            EXPECT_TRUE(isDamaged);
            EXPECT_FALSE(lost.empty());
            // Each record is either kept or reported lost, and none is counted twice or dropped
            // silently.
            EXPECT_EQ(read.records.size() + lost.size(), whole.records.size());
            for (const auto& [key, record] : read.records) {
                EXPECT_EQ(Serialize(record), Serialize(whole.records.ValueOr(key))) << key;
            }
        }
    }
    // Without this the test would pass even if no change had ever produced a missing object.
    EXPECT_GT(missing, 0);
}

}  // namespace
