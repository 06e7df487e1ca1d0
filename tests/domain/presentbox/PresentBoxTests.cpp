/*
 * Checks that present box entries are identified by their id alone, that missing times stay
 * missing, and that the display limit is inclusive. Entries come from the Entry helper, which
 * fixes what the tests do not vary.
 */
#include <gtest/gtest.h>

#include <optional>

#include "domain/presentbox/IPresentBox.h"
#include "domain/presentbox/Present.h"

namespace VRDA::Domain::PresentBox {
namespace {

// Stand-ins for the master item and card, which are presents.
struct ItemPresent final : IPresent {};
struct CardPresent final : IPresent {};

// The present type is deduced when the caller passes a pointer to IPresent. A pointer to a derived
// present needs Entry<IPresent> spelled out, or the entry would be typed by the derived class.
template <class TPresent>
std::shared_ptr<const IPresentBox<TPresent>> Entry(
    std::int64_t id, std::shared_ptr<const TPresent> present,
    std::optional<Platform::DateTime> expireAt = std::nullopt) {
    return PresentBoxFactory<TPresent>::Create(
        PresentBoxId(id), Reward::Quantity(2), std::move(present), Description("ログインボーナス"),
        AcquiredAt(Platform::DateTime(2019, 10, 31, 9, 0, 0)), ExpireAt(expireAt), ReceivedAt(std::nullopt));
}

// The limit itself still counts as displayable; 201 is the first count that is over.
TEST(PresentBoxTest, TheBoxShowsAtMost200Entries) {
    EXPECT_FALSE(Present::IsOverDisplayable(0));
    EXPECT_FALSE(Present::IsOverDisplayable(200));
    EXPECT_TRUE(Present::IsOverDisplayable(201));
}

// Two entries with id 5 are equal and share a hash although one holds an item and the other a
// card. Equal entries must hash alike, or hashed containers would keep both.
TEST(PresentBoxTest, EntriesAreEqualByIdWhateverTheyHold) {
    const std::shared_ptr<const IPresent> item = std::make_shared<const ItemPresent>();
    const std::shared_ptr<const IPresent> card = std::make_shared<const CardPresent>();
    const auto first = Entry(5, item);
    EXPECT_TRUE(*first == *Entry(5, card));
    EXPECT_FALSE(*first == *Entry(6, item));
    EXPECT_EQ(first->GetHashCode(), Entry(5, card)->GetHashCode());
    // Across present types too.
    EXPECT_TRUE(*first == *Entry<ItemPresent>(5, std::make_shared<const ItemPresent>()));

    // The reader tells the kind of present by its type.
    EXPECT_NE(dynamic_cast<const ItemPresent*>(first->Entity().get()), nullptr);
    EXPECT_EQ(dynamic_cast<const ItemPresent*>(Entry(5, card)->Entity().get()), nullptr);
}

// An expiry that was not given must read as no value, not as some default date.
TEST(PresentBoxTest, AbsentTimesStayAbsent) {
    const auto entry = Entry<IPresent>(1, std::make_shared<const CardPresent>());
    EXPECT_FALSE(entry->ExpireAt().Value().has_value());
    EXPECT_FALSE(entry->ReceivedAt().Value().has_value());
    EXPECT_EQ(entry->Quantity(), Reward::Quantity(2));
    EXPECT_EQ(entry->Description().Value(), "ログインボーナス");

    const auto expiring =
        Entry<IPresent>(2, std::make_shared<const CardPresent>(), Platform::DateTime(2019, 11, 30));
    EXPECT_EQ(expiring->ExpireAt().Value(), Platform::DateTime(2019, 11, 30));
}

}  // namespace
}  // namespace VRDA::Domain::PresentBox
