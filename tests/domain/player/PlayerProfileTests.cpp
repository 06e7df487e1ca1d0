/*
 * Checks a player's birthday, dates, rank and newly created profile. Birthdays and dates of birth
 * have an unregistered form that is an ordinary value, not null, so callers ask IsRegistered()
 * before using it. New profiles take their registration time from the game clock, which the
 * fixture controls.
 */
#include <gtest/gtest.h>

#include "domain/player/DateOfBirth.h"
#include "domain/player/ICache.h"
#include "domain/player/IRepository.h"
#include "domain/player/RankExt.h"
#include "domain/player/UserInfoFactory.h"
#include "tests/domain/GameClockFixture.h"

namespace VRDA::Domain::Player {
namespace {

using Platform::DateTime;

TEST(PlayerBirthdayTest, BirthdaysAreEqualByMonthAndDayWhateverTheirState) {
    const Birthday april = Birthday::RegisteredBirthday(MonthOfBirthday(4), DayOfBirthday(1));
    EXPECT_TRUE(april.IsRegistered());
    EXPECT_EQ(april, Birthday::RegisteredBirthday(MonthOfBirthday(4), DayOfBirthday(1)));
    EXPECT_EQ(april.GetHashCode(),
              Birthday::RegisteredBirthday(MonthOfBirthday(4), DayOfBirthday(1)).GetHashCode());
    EXPECT_FALSE(april == Birthday::RegisteredBirthday(MonthOfBirthday(4), DayOfBirthday(2)));

    // The unregistered birthday is one shared object holding month 0 and day 0. That month cannot
    // be built through the public constructor, which throws on 0, so it never collides with a
    // month entered by a player.
    const Birthday& unregistered = Birthday::UnregisteredBirthday();
    EXPECT_FALSE(unregistered.IsRegistered());
    EXPECT_EQ(unregistered.Month().Value(), 0);
    EXPECT_EQ(unregistered.Day().Value(), 0);
    EXPECT_EQ(&unregistered, &Birthday::UnregisteredBirthday());
    EXPECT_THROW(MonthOfBirthday(0), Platform::Exception);
    EXPECT_EQ(DayOfBirthday(45).Value(), 45);
}

TEST(PlayerDatesTest, DatesCompareByTheirInstant) {
    const RegisterAt early(DateTime(2019, 4, 1));
    const RegisterAt late(DateTime(2019, 4, 2));
    // CompareTo takes a date, a pointer or a plain DateTime. The cast on the null selects the
    // pointer form, which throws instead of ordering null before everything.
    EXPECT_LT(early.CompareTo(late), 0);
    EXPECT_EQ(early.CompareTo(&early), 0);
    EXPECT_GT(late.CompareTo(DateTime(2019, 4, 1)), 0);
    EXPECT_THROW(early.CompareTo(static_cast<const RegisterAt*>(nullptr)), Platform::ArgumentException);

    // An unregistered date of birth holds the default DateTime and so sorts before 1 January 2000.
    // Equality looks at the instant alone: registering that default value gives something equal to
    // the unregistered one, so equality cannot replace IsRegistered().
    const DateOfBirth unregistered = DateOfBirth::UnregisteredBirthday();
    EXPECT_FALSE(unregistered.IsRegistered());
    EXPECT_EQ(unregistered.Value(), DateTime());
    const DateOfBirth registered = DateOfBirth::RegisteredDateOfBirth(DateTime(2000, 1, 1));
    EXPECT_TRUE(registered.IsRegistered());
    EXPECT_GT(registered.CompareTo(unregistered), 0);
    EXPECT_EQ(DateOfBirth::RegisteredDateOfBirth(DateTime()), unregistered);
}

using UserInfoTest = Testing::GameClockFixture;

TEST_F(UserInfoTest, ANewUserIsRegisteredNowOnItsFirstLoginDayWithoutBirthdayOrLeader) {
    // No time is passed in; the registration time equals the fixture's Start() because the clock
    // has not advanced. The login day count starts at 1, not 0, and the leader card is null until
    // one is set.
    const auto user = UserInfoFactory::Create(Login::UserIdHash("u-1"), Name("プレイヤー"),
                                              Heroine(HeroineLastName("山田"), HeroineFirstName("花子")));
    EXPECT_EQ(user->LoginDays(), LoginDays(1));
    EXPECT_EQ(user->LoginDays(), LoginDays::First());
    EXPECT_FALSE(user->Birthday().IsRegistered());
    EXPECT_EQ(user->RegisterAt().Value(), Start());
    EXPECT_EQ(user->LeaderCard(), nullptr);
    EXPECT_EQ(user->HeroineInfo().LastName().Value(), "山田");
    EXPECT_EQ(user->HeroineInfo().FirstName().Value(), "花子");

    // Renaming answers a new profile with the same user hash and registration time, while the old
    // one keeps its name.
    const auto renamed = user->Rename(Name("新しい名前")).AsSuccess()->Result();
    EXPECT_EQ(renamed->Name().Value(), "新しい名前");
    EXPECT_EQ(user->Name().Value(), "プレイヤー");
    EXPECT_EQ(renamed->UserHash(), user->UserHash());
    EXPECT_EQ(renamed->RegisterAt(), user->RegisterAt());
}

TEST(PlayerRankTest, RankBounds) {
    // Both bounds, 1 and 200, are valid ranks, and 201 already throws on construction.
    EXPECT_EQ(RankMin(), Rank(1));
    EXPECT_EQ(RankMax(), Rank(200));
    EXPECT_THROW(Rank(201), Platform::Exception);
}

}  // namespace
}  // namespace VRDA::Domain::Player
