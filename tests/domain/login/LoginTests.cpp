/*
 * Checks that login credentials compare by user and that the five login bonus factories build
 * objects a caller can tell apart at run time. Credentials are made through a factory and compared
 * through the interface pointer's target. Each bonus is held by its common base, identified by
 * casting to the specific interfaces, then read through the matching interface to confirm that its
 * constructor arguments ended up in the right places.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "domain/login/ILoginInfo.h"
#include "domain/login/LoginBonus.h"

namespace VRDA::Domain::Login {
namespace {

// One reward goes into all five bonuses, so the loop further down can compare each of them with a
// single expected value.
const Reward::Reward BONUS(Reward::Type::Item, Reward::RewardId(7001), Reward::Quantity(3));

TEST(LoginInfoTest, CredentialsOfOneUserAreEqualWhateverTheirKeys) {
    // Same user with different keys must be equal and hash alike. The third object reverses this:
    // it reuses "key-a" but has "U-1", so the inequality comes from the id alone and shows that
    // its comparison is case sensitive.
    const auto first = LoginInfoFactory::Create(UserIdHash("u-1"), AuthKey("key-a"));
    const auto second = LoginInfoFactory::Create(UserIdHash("u-1"), AuthKey("key-b"));
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(first->GetHashCode(), second->GetHashCode());
    EXPECT_FALSE(*first == *LoginInfoFactory::Create(UserIdHash("U-1"), AuthKey("key-a")));
    // The key takes no part in equality, yet it must still be carried.
    EXPECT_EQ(first->AuthKey().Value(), "key-a");
    static_assert(!std::is_convertible_v<std::string, UserIdHash>, "a plain text is not a user id");
}

TEST(LoginBonusTest, EachKindIsToldApartByItsInterfaceAndKeepsItsValues) {
    const auto daily =
        LoginBonus::DailyLoginBonus(BONUS, ResourceCode("item_7001"), Fighter::FighterId(1),
                                    PlayableFighter::Serif("おはよう"), ResourceCode("v_login"));
    const auto total = LoginBonus::TotalLoginBonus(BONUS, ResourceCode("item_7001"), TotalLoginDays(30),
                                                   Item::Name("チケット"));
    // Three arguments share the type ResourceCode, so swapping them would still compile. The
    // second argument is the reward's image code, the next to last the voice, and the last the
    // bonus's own code, read back below as "bd_0001". The bare false is the IsPlayer() answer.
    const auto birthday = LoginBonus::BirthdayLoginBonus(
        BONUS, ResourceCode("item_7001"), LoginBonusId(11),
        Player::Birthday::RegisteredBirthday(Player::MonthOfBirthday(4), Player::DayOfBirthday(12)),
        Fighter::FighterId(1), Fighter::Name("天城 ハヤト"), false, PlayableFighter::Serif("ありがとう"),
        ResourceCode("v_bd"), ResourceCode("bd_0001"));
    const auto campaign = LoginBonus::CampaignLoginBonus(
        BONUS, ResourceCode("item_7001"), LoginBonusId(12),
        Campaign::StartAt(Platform::DateTime(2019, 10, 1)), Campaign::EndAt(Platform::DateTime(2019, 10, 31)),
        PlayableFighter::Serif("キャンペーン"), ResourceCode("v_cp"), ResourceCode("cp_0012"));
    const auto event = LoginBonus::EventLoginBonus(
        BONUS, ResourceCode("item_7001"), LoginBonusId(13), Event::StartAt(Platform::DateTime(2019, 11, 1)),
        Event::EndAt(Platform::DateTime(2019, 11, 15)), PlayableFighter::Serif("イベント"),
        ResourceCode("v_ev"), ResourceCode("ev_0013"));

    const auto kinds = [](const std::shared_ptr<const ILoginBonus>& bonus) {
        // A pointer cast yields null on a mismatch, so the result gathers one letter for every
        // interface the object implements. Expecting exactly "D" therefore also proves that the
        // daily bonus is none of the other four. The leading std::string is needed because two
        // character pointers cannot be added.
        return std::string(dynamic_cast<const IDailyLoginBonus*>(bonus.get()) ? "D" : "") +
               (dynamic_cast<const ITotalLoginBonus*>(bonus.get()) ? "T" : "") +
               (dynamic_cast<const IBirthdayLoginBonus*>(bonus.get()) ? "B" : "") +
               (dynamic_cast<const ICampaignLoginBonus*>(bonus.get()) ? "C" : "") +
               (dynamic_cast<const IEventLoginBonus*>(bonus.get()) ? "E" : "");
    };
    EXPECT_EQ(kinds(daily), "D");
    EXPECT_EQ(kinds(total), "T");
    EXPECT_EQ(kinds(birthday), "B");
    EXPECT_EQ(kinds(campaign), "C");
    EXPECT_EQ(kinds(event), "E");

    // The braced list compiles only while all five factories return the same type.
    for (const auto& bonus : {daily, total, birthday, campaign, event}) {
        EXPECT_EQ(bonus->Bonus(), BONUS);
        EXPECT_EQ(bonus->RewardResourceCode().Value(), "item_7001");
    }

    // A reference cast throws std::bad_cast on a mismatch instead of giving null, so no null check
    // is needed before the reads.
    const auto& asDaily = dynamic_cast<const IDailyLoginBonus&>(*daily);
    EXPECT_EQ(asDaily.FighterId(), Fighter::FighterId(1));
    EXPECT_EQ(asDaily.VoiceResourceCode().Value(), "v_login");
    EXPECT_EQ(dynamic_cast<const ITotalLoginBonus&>(*total).TotalLoginDays(), TotalLoginDays(30));

    const auto& asBirthday = dynamic_cast<const IBirthdayLoginBonus&>(*birthday);
    EXPECT_EQ(asBirthday.Id(), LoginBonusId(11));
    EXPECT_EQ(asBirthday.Birthday().Month(), Player::MonthOfBirthday(4));
    EXPECT_FALSE(asBirthday.IsPlayer());
    EXPECT_EQ(asBirthday.ResourceCode().Value(), "bd_0001");

    const auto& asCampaign = dynamic_cast<const ICampaignLoginBonus&>(*campaign);
    EXPECT_EQ(asCampaign.Id(), LoginBonusId(12));
    EXPECT_EQ(asCampaign.EndAt().Value(), Platform::DateTime(2019, 10, 31));
    EXPECT_EQ(asCampaign.Serif().Value(), "キャンペーン");

    const auto& asEvent = dynamic_cast<const IEventLoginBonus&>(*event);
    EXPECT_EQ(asEvent.Id(), LoginBonusId(13));
    EXPECT_EQ(asEvent.StartAt().Value(), Platform::DateTime(2019, 11, 1));
    EXPECT_EQ(asEvent.VoiceResourceCode().Value(), "v_ev");
}

}  // namespace
}  // namespace VRDA::Domain::Login
