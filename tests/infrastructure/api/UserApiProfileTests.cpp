/*
 * Tests the profile and the operations that change it, where an answer is put together from user
 * info, the player's header and the leader card's picture. Reading the profile needs all of its
 * data, while a change that the repository has accepted is answered as a success with whatever
 * could be gathered afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/infrastructure/api/UserApiFixture.h"

namespace VRDA::Infrastructure::Api {
namespace {

using namespace UserApiFixture;

TEST_F(UserApiTest, TheProfileShowsTheLeaderInTheStageItDisplaysForEveryOperation) {
    ON_CALL(players, RenameAvatarFirstName(_)).WillByDefault([this](auto) { return Answers::Ok(userInfo); });
    ON_CALL(players, RegisterBirthDay(_)).WillByDefault([this](auto) { return Answers::Ok(userInfo); });
    const auto profile = Await(api.GetProfile());
    ASSERT_TRUE(profile.IsSuccess()) << profile.ErrorMessage().value_or("");
    const auto& data = *profile.Data();
    // Rank 10 and the experience values come from the mock player, the names and the birthday from
    // userInfo.
    EXPECT_EQ(std::make_tuple(data.Rank(), data.RankMax(), data.NextExp(), data.MinExp(), data.MaxExp()),
              std::make_tuple(10, 200, std::int64_t{500}, std::int64_t{1000}, std::int64_t{2000}));
    EXPECT_EQ(std::make_tuple(data.UserID(), data.UserName(), data.LastName(), data.FirstName()),
              std::make_tuple("hash-1", "プレイヤー", "姓", "名"));
    EXPECT_EQ(
        std::make_tuple(data.IsRegisteredBirthday(), data.BirthMonth(), data.BirthDay(), data.LoginCount()),
        std::make_tuple(true, 3, 14, 12));
    // The info shows the leader in the After stage, so the awakening 1 row is used.
    EXPECT_EQ(data.LeaderCardImageResourceID(), "leader_after");

    const auto renamed = Await(api.ChangeFirstName("名"));
    ASSERT_TRUE(renamed.IsSuccess());
    EXPECT_EQ(renamed.Data()->LeaderCardImageResourceID(), "leader_after");
    // The info returned by the rename does hold 14 March, but the answer to a rename reports no
    // birthday and month 0. Callers get the birthday from GetProfile or RegisterBirthday.
    EXPECT_FALSE(renamed.Data()->IsRegisteredBirthday());
    EXPECT_EQ(renamed.Data()->BirthMonth(), 0);
    const auto birthday = Await(api.RegisterBirthday(3, 14));
    ASSERT_TRUE(birthday.IsSuccess());
    EXPECT_TRUE(birthday.Data()->IsRegisteredBirthday());
    EXPECT_EQ(birthday.Data()->LeaderCardImageResourceID(), "leader_after");

    // Only the month is checked.
    EXPECT_EQ(Await(api.RegisterBirthday(13, 1)).ErrorCode(), 99999999);
    EXPECT_TRUE(Await(api.RegisterBirthday(2, 30)).IsSuccess());
}

TEST_F(UserApiTest, AChangeMadeIsAnsweredWhenItsPicturesOrRereadsAreMissing) {
    // Assigned after SetUp, yet it takes effect, because the mocked answers read the member when
    // called. The code no_thumbnail has no picture row.
    userInfo = Info(Domain::MyCard::ImageDisplayState::Before, "no_thumbnail");
    EXPECT_TRUE(AwaitFault(api.GetProfile())) << "no change made: missing master data";
    ON_CALL(players, RenamePlayer(_)).WillByDefault([this](auto) { return Answers::Ok(userInfo); });
    const auto renamed = Await(api.ChangeUserName("新しい名前"));
    ASSERT_TRUE(renamed.IsSuccess());
    EXPECT_EQ(renamed.Data()->LeaderCardImageResourceID(), "");

    // Neither the profile nor the header could be read again: the change itself is answered.
    ON_CALL(players, RenameAvatarLastName(_)).WillByDefault([](auto) {
        // A success with a null info: the change went through, but there is nothing to build the
        // profile from.
        return Answers::Ok(std::shared_ptr<const Player::IUserInfo>());
    });
    ON_CALL(players, GetHeaderInfoRefresh()).WillByDefault([] {
        return Answers::Fail<std::shared_ptr<const Player::IPlayer>>(Code(RetryCode));
    });
    const auto lastName = Await(api.ChangeLastName(""));
    ASSERT_TRUE(lastName.IsSuccess());
    EXPECT_EQ(lastName.Data()->LastName(), "");
    // Rank 0 stands in for the header that failed, where the mock player would have given 10.
    EXPECT_EQ(lastName.Data()->Rank(), 0);
    ON_CALL(players, RenameAvatarLastName(_)).WillByDefault([](auto) {
        return Answers::Ok(std::shared_ptr<const Player::IUserInfo>());
    });
    // The new name in the answer can only be the argument, as the repository returned no info.
    EXPECT_EQ(Await(api.ChangeLastName("姓二")).Data()->LastName(), "姓二");
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
