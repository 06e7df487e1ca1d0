/*
 * Checks the messenger's fighters, stamps, history entries and character replies. Fighters and
 * stamps compare by id, while history entries are told apart by object, and a reply carries either
 * a stamp or a message.
 */
#include <gtest/gtest.h>

#include "domain/sns/FighterFactory.h"
#include "domain/sns/ICharacterResponse.h"
#include "domain/sns/StampFactory.h"
#include "domain/sns/StampHistoryFactory.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Sns {
namespace {

// Only the id and the start day vary, so two stamps with one id can still differ in content.
std::shared_ptr<const IStamp> MakeStamp(std::int32_t id, std::int32_t startDay) {
    return StampFactory::Create(StampId(id), ResourceCode("stamp_" + std::to_string(id)),
                                StartAt(Platform::DateTime(2019, 10, startDay)),
                                EndAt(Platform::DateTime(2019, 12, 31)));
}

// Both ends of the range are valid ids; the constructor throws just outside them.
TEST(SnsFighterIdTest, MessengerFightersRunFrom100To120) {
    EXPECT_THROW(FighterId(99), Platform::Exception);
    EXPECT_THROW(FighterId(121), Platform::Exception);
    EXPECT_EQ(FighterId(100).Value(), 100);
    EXPECT_EQ(FighterId(120).Value(), 120);
}

TEST(SnsEntityTest, FightersAndStampsAreEqualByIdWhileEntriesAreEqualOnlyToThemselves) {
    const auto partner = FighterFactory::Create(FighterId(101), Name("ハヤト"), true, ResourceCode("f101"));
    const auto other = FighterFactory::Create(FighterId(101), Name("別名"), false, ResourceCode("x"));
    EXPECT_EQ(*partner, *other);
    EXPECT_EQ(partner->GetHashCode(), other->GetHashCode());
    EXPECT_FALSE(*partner ==
                 *FighterFactory::Create(FighterId(102), Name("ハヤト"), true, ResourceCode("f101")));
    EXPECT_TRUE(partner->IsPartner());

    const auto stamp = MakeStamp(5, 1);
    EXPECT_EQ(*stamp, *MakeStamp(5, 20));
    EXPECT_FALSE(*stamp == *MakeStamp(6, 1));

    const Platform::DateTime sent(2019, 10, 31, 12, 0, 0);
    const auto first = StampHistoryFactory::Create(Order(1), Speaker::Player, stamp, sent);
    const auto second = StampHistoryFactory::Create(Order(1), Speaker::Player, stamp, sent);
    // This compares the pointers: two entries built from the same order, speaker, stamp and time
    // are still separate objects. The next line shows that both hand out the very same stamp.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Stamp(), second->Stamp());
    EXPECT_EQ(first->SendDateTime(), sent);
}

// Which overload of Create is called decides the type of reply. The other part stays empty: a null
// stamp for a message, no value for a stamp, so readers can check the type before using either.
TEST(SnsCharacterResponseTest, AReplyIsEitherAStampOrAMessage) {
    const auto message = CharacterResponseFactory::Create(Message("おはよう"));
    EXPECT_EQ(message->ResponseType(), ResponseType::Message);
    EXPECT_EQ(message->Stamp(), nullptr);
    ASSERT_TRUE(message->Message().has_value());
    EXPECT_EQ(message->Message()->Value(), "おはよう");

    const auto stamp = CharacterResponseFactory::Create(MakeStamp(3, 1));
    EXPECT_EQ(stamp->ResponseType(), ResponseType::Stamp);
    EXPECT_FALSE(stamp->Message().has_value());
    EXPECT_EQ(stamp->Stamp()->Id(), StampId(3));
}

}  // namespace
}  // namespace VRDA::Domain::Sns
