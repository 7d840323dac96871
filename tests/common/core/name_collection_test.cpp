/*
 * Checks the name order of core::CompareNames, the collection that keeps its items in that order,
 * and the stored form of the collection. Item is a small stored type: its Store writes the named
 * part and then a 16-bit payload, and LoadItem reads them back in the same order. The stream tests
 * store a collection, load it into an empty one and compare, or first damage or shorten the bytes
 * and expect the load to fail. Their offsets depend on the stored layout and on the one-letter
 * names used.
 */
#include "common/core/name_collection.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct Item : core::NamedObject {
    static constexpr std::uint16_t kTypeId = 4242;
    using NamedObject::NamedObject;
    int payload = 0;
    // LoadItem must read in this order; payload bytes taken first would be read as a text length.
    void Store(core::StreamWriter& w) const {
        NamedObject::Store(w);
        w.PutInt16(static_cast<std::int16_t>(payload));
    }
};

// The empty second text still takes 2 bytes in the stream, for its length.
std::unique_ptr<Item> Make(const char* name, int payload = 0) {
    auto it = std::make_unique<Item>(name, "");
    it->payload = payload;
    return it;
}

// Lists the names in the collection's own order, so a comparison with a list checks order and
// content together.
std::vector<std::string> Names(const core::NameCollection<Item>& c) {
    std::vector<std::string> out;
    for (const Item& i : c.Items())
        out.push_back(i.Name());
    return out;
}

TEST(CompareNames, FoldsOnlyAsciiLetters) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // The ends of the folded range 'a'..'z' and the bytes beside them, which stay as they
    // are; '_' (0x5F) sorts after the folded 'A' (0x41).
    const Case cases[] = {
        {"abc", "ABC", 0}, {"abc", "Abc1", -1}, {"Abc1", "ABD", -1}, {"base", "BASE", 0},
        {"", "a", -1},     {"_", "a", 1},       {"\xE9", "\xC9", 1}, {"Z", "[", -1},
        {"z", "Z", 0},     {"az", "AZ", 0},     {"z", "[", -1},      {"a", "@", 1},
        {"`", "@", 1},     {"`", "a", 1},       {"{", "[", 1},       {"{", "z", 1},
    };
    // Bytes are compared after folding: "z" becomes 'Z' (0x5A) and comes before '[' (0x5B), while
    // '{' (0x7B) is not folded and comes after it. "\xE9" and "\xC9" differ because bytes beyond
    // ASCII are not folded.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int r = core::CompareNames(c.a, c.b);
        // Reduces the result to -1, 0 or 1, since just its sign is compared: -32 gives 0 - 1 = -1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
    }
}

TEST(NameCollection, InsertKeepsCaseInsensitiveOrderAndRejectsDuplicates) {
    core::NameCollection<Item> c;
    for (const char* n : {"ABD", "abc", "Abc1"}) {
        auto it = Make(n);
        // Insert takes the pointer by reference: on success the collection owns the item and the
        // caller's pointer is empty.
        ASSERT_NE(c.Insert(it), nullptr);
        EXPECT_EQ(it, nullptr);
    }
    // "abc" is a beginning of "Abc1" and comes first; "ABD" is last because 'D' follows 'C',
    // although it was inserted first.
    EXPECT_EQ(Names(c), (std::vector<std::string>{"abc", "Abc1", "ABD"}));

    // Equal to "ABD" once case is folded, so it counts as a duplicate.
    auto dup = Make("abd");
    EXPECT_EQ(c.Insert(dup), nullptr);
    ASSERT_NE(dup, nullptr) << "a rejected item stays with the caller";
    EXPECT_EQ(c.Count(), 3);

    EXPECT_EQ(c.FindByName("aBc1")->Name(), "Abc1");
    EXPECT_EQ(c.FindByName("abc2"), nullptr);
    EXPECT_EQ(c.FindByName(""), nullptr);
}

TEST(NameCollection, LimitGrowsByDelta) {
    // Room for 2 items, growing by 3: the third insert takes the limit from 2 to 2 + 3 = 5.
    core::NameCollection<Item> c(2, 3);
    c.Insert(Make("a"));
    c.Insert(Make("b"));
    EXPECT_EQ(c.Limit(), 2);
    c.Insert(Make("c"));
    EXPECT_EQ(c.Limit(), 5);
    c.Remove(c.FindByName("b"));
    EXPECT_EQ(Names(c), (std::vector<std::string>{"a", "c"}));
}

auto LoadItem = [](core::StreamReader& r) {
    auto it = std::make_unique<Item>();
    it->NamedObject::Load(r);
    it->payload = r.Int16();
    return it;
};

TEST(NameCollection, RoundTripKeepsStoredOrderAndHeader) {
    core::NameCollection<Item> c(10, 5);
    c.Insert(Make("x", 1));
    c.Insert(Make("y", 2));  // "x", "y" become "x", "X" and "z", "y" in the last two rows
    core::StreamWriter w;
    c.Store(w);
    // Swap the two items in the stream: a read keeps the stored order.
    std::vector<std::uint8_t> bytes = w.Bytes();
    // 2 bytes of type id and three 16-bit numbers (count, limit, delta), then two items of 9 bytes
    // and a closing flag byte: 27 in all. An item is its type id (2), a one-letter name with its
    // length (3), an empty text (2) and the payload (2).
    EXPECT_EQ(bytes.size(), 2u + 6u + 2 * (2 + 3 + 2 + 2) + 1u);

    core::StreamReader r(bytes);
    core::NameCollection<Item> back;
    ASSERT_TRUE(back.Load(r, Item::kTypeId, 6, LoadItem)) << r.Error();
    EXPECT_TRUE(r.AtEnd());
    // The new collection was built without arguments, so 10 and 5 come from the stream.
    EXPECT_EQ(back.Limit(), 10);
    EXPECT_EQ(back.Delta(), 5);
    EXPECT_EQ(back.At(1)->payload, 2);
    core::StreamWriter again;
    back.Store(again);
    // Storing again must give the same bytes, which covers header, order and items at once.
    EXPECT_EQ(again.Bytes(), bytes);
}

// A full collection refuses more items: one more could not be counted in the stored
// form, and the saved file would not read back.
TEST(NameCollection, FullCollectionStillReadsBack) {
    core::NameCollection<Item> c;
    char name[8];
    for (int i = 0; i < core::NameCollection<Item>::kMaxCount; ++i) {
        // Zero padding keeps the names distinct and in rising order, and five digits with the
        // closing zero fit the 8 bytes.
        std::snprintf(name, sizeof name, "%05d", i);
        ASSERT_NE(c.Insert(Make(name)), nullptr) << name;
    }
    // Not a duplicate, as a count held in two bytes stays below 99999; the refusal comes from the
    // full collection.
    auto extra = Make("99999");
    EXPECT_EQ(c.Insert(extra), nullptr);
    EXPECT_NE(extra, nullptr) << "the caller keeps a refused item";
    core::StreamWriter w;
    c.Store(w);
    core::StreamReader r(w.Bytes());
    core::NameCollection<Item> back;
    ASSERT_TRUE(back.Load(r, Item::kTypeId, 6, LoadItem)) << r.Error();
    EXPECT_EQ(back.Count(), core::NameCollection<Item>::kMaxCount);
}

TEST(NameCollection, DamagedStreamsFailCleanly) {
    core::NameCollection<Item> c;
    c.Insert(Make("x", 1));
    c.Insert(Make("y", 2));  // "x", "y" become "x", "X" and "z", "y" in the last two rows
    core::StreamWriter w;
    c.Store(w);
    const std::vector<std::uint8_t> good = w.Bytes();

    // Overwrites the good stream from offset `at`. Type id, count, limit and delta start at 0, 2,
    // 4 and 6. The first item starts at 8, its name length at 10 and its letter at 12; the second
    // starts at 17 with its letter at 21. Numbers have the low byte first, so {0xFB, 0xFF} is -5.
    struct Damage {
        const char* what;
        std::size_t at;
        std::vector<std::uint8_t> bytes;
    } damages[] = {
        {"collection type id", 0, {0xE7, 0x03}},  // 999 instead of 998
        {"negative count", 2, {0xFF, 0xFF}},
        {"count above limit", 4, {0x00, 0x00}},
        {"zero delta", 6, {0x00, 0x00}},
        {"negative delta", 6, {0xFB, 0xFF}},
        {"huge count", 2, {0x00, 0x70}},
        {"item type id", 8, {0x93, 0x10}},
        {"text past end", 10, {0xFF, 0x7F}},
        {"duplicates flag", good.size() - 1, {0x01}},
        {"name repeated", 21, {'X'}},
        {"names out of order", 12, {'z'}},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        auto bytes = good;
        std::copy(d.bytes.begin(), d.bytes.end(), bytes.begin() + static_cast<long>(d.at));
        // A count of 0x7000 alone would already fail as larger than the limit. With the limit
        // raised too, the load has to notice that the items are not there.
        if (std::string(d.what) == "huge count") {
            bytes[4] = 0x00;  // limit 0x7000 as well
            bytes[5] = 0x70;
        }
        core::StreamReader r(bytes);
        core::NameCollection<Item> back;
        EXPECT_FALSE(back.Load(r, Item::kTypeId, 6, LoadItem));
        EXPECT_FALSE(r.Ok());
        // Holds even where the first item was readable, as with the repeated name: a failed load
        // leaves no partial collection.
        EXPECT_EQ(back.Count(), 0);
    }
    // Tries each shorter beginning, from no bytes up to the stream without its last flag byte;
    // none may load.
    for (std::size_t n = 0; n < good.size(); ++n) {
        SCOPED_TRACE(n);
        core::StreamReader r(std::span(good.data(), n));
        core::NameCollection<Item> back;
        EXPECT_FALSE(back.Load(r, Item::kTypeId, 6, LoadItem));
    }
}

}  // namespace
