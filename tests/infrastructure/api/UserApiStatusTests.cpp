/*
 * Tests the header and footer of the status and the four ways to recover points, by crystal or by
 * item, for TP and for FP. The repository mocks answer with domain results, and the checks show
 * how the facade derives the points before a recovery and where it fills in what a result lacks.
 * Point values not set in a test come from the fixture's player mock, such as the FP maximum of 7.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/infrastructure/api/UserApiFixture.h"

namespace VRDA::Infrastructure::Api {
namespace {

using namespace UserApiFixture;

TEST_F(UserApiTest, TheStatusShowsTheHeaderAndTheFooterBadges) {
    // These replace the fixture's defaults for this test, because the ON_CALL set last is the one
    // used.
    ON_CALL(*player, TP()).WillByDefault(Return(Player::TP(80)));
    ON_CALL(*player, MaxTP()).WillByDefault(Return(Player::TP(120)));
    ON_CALL(*player, FP()).WillByDefault(Return(Player::FP(3)));
    // Recovery times are in milliseconds: 90000 must come out as 90 seconds.
    ON_CALL(*player, RecoveryTimeFP()).WillByDefault(Return(Player::RecoveryTime(90000)));
    using Domain::User::NotificationCount;
    ON_CALL(users, FetchNotificationInfo()).WillByDefault([] {
        // Zero and non-zero counts alternate, so a badge tied to its neighbour's count would show.
        // The order is main, side, card and event story, then fight and training campaign, and any
        // count above zero lights the badge.
        return Answers::Ok(Domain::User::NotificationCountTable(NotificationCount(0), NotificationCount(2),
                                                                NotificationCount(0), NotificationCount(1),
                                                                NotificationCount(0), NotificationCount(5)));
    });
    const auto response = Await(api.GetPlayerStatus());
    ASSERT_TRUE(response.IsSuccess());
    const auto& header = *response.Data()->HeaderData();
    EXPECT_EQ(header.Rank(), 10);
    EXPECT_EQ(std::make_tuple(header.TpData()->Point(), header.TpData()->Max()), std::make_tuple(80, 120));
    EXPECT_EQ(std::make_tuple(header.FpData()->Point(), header.FpData()->Max()), std::make_tuple(3, 7));
    EXPECT_EQ(header.FpData()->RemainingTimeToRecovery(), Platform::TimeSpan::FromSeconds(90));
    EXPECT_EQ(std::make_tuple(header.FightStar(), header.PaidCrystal(), header.FreeCrystal()),
              std::make_tuple(4, 70, 30));
    const auto& footer = *response.Data()->FooterData();
    EXPECT_EQ(std::make_tuple(footer.IsActiveMainStoryNotification(), footer.IsActiveSideStoryNotification(),
                              footer.IsActiveCardStoryNotification(), footer.IsActiveEventStoryNotification(),
                              footer.IsActiveFightCampaignNotification(),
                              footer.IsActiveTrainingCampaignNotification()),
              std::make_tuple(false, true, false, true, false, true));

    // The separate FP request answers from the same mock player, so it has to agree with the
    // header's 3 of 7.
    const auto fp = Await(api.GetFP());
    ASSERT_TRUE(fp.IsSuccess());
    EXPECT_EQ(std::make_tuple(fp.Data()->Point(), fp.Data()->Max()), std::make_tuple(3, 7));
}

TEST_F(UserApiTest, CrystalRecoveriesAnswerBeforeAfterAndTheBalance) {
    ON_CALL(players, RecoveryTpByCrystal()).WillByDefault([this] {
        // The numbers are the recovered points, the points after and the maximum. The points
        // before are not part of the result and are worked out as 250 - 200 = 50.
        return Answers::Ok(Player::RecoveryTPByCrystalResult(crystal, Player::TP(200), Player::TP(250),
                                                             Player::TP(260), Player::RecoveryTime(1000)));
    });
    const auto tp = Await(api.RecoveryTpByCrystal());
    ASSERT_TRUE(tp.IsSuccess());
    EXPECT_EQ(std::make_tuple(tp.Data()->BeforePointData(), tp.Data()->RecoveryValue(),
                              tp.Data()->AfterPointData()->Point(), tp.Data()->AfterPointData()->Max(),
                              tp.Data()->PaidCrystal(), tp.Data()->FreeCrystal()),
              std::make_tuple(50, 200, 250, 260, 70, 30));

    // The FP answer has no maximum: it is the player's, read afterwards; the balance was not read.
    ON_CALL(players, RecoveryFpByCrystal()).WillByDefault([] {
        // Here 7 is the amount after the recovery and 0 the amount recovered, so the amount before
        // is 7 - 0 = 7. The maximum of 7 comes from the player mock. Without a crystal object the
        // paid balance is answered as 0, not as the fixture's 70.
        return Answers::Ok(Player::RecoveryFPByCrystalResult(nullptr, Player::FP(7), Player::FP(0),
                                                             Player::RecoveryTime(0)));
    });
    const auto fp = Await(api.RecoveryFpByCrystal());
    ASSERT_TRUE(fp.IsSuccess());
    EXPECT_EQ(std::make_tuple(fp.Data()->BeforePointData(), fp.Data()->RecoveryValue(),
                              fp.Data()->AfterPointData()->Point(), fp.Data()->AfterPointData()->Max(),
                              fp.Data()->PaidCrystal()),
              std::make_tuple(7, 0, 7, 7, 0));

    // The expectation takes over from the ON_CALL above for the same method, and the failure's
    // code must reach the caller unchanged.
    EXPECT_CALL(players, RecoveryTpByCrystal()).WillOnce([] {
        return Answers::Fail<Player::RecoveryTPByCrystalResult>(Code(RetryCode));
    });
    EXPECT_EQ(Await(api.RecoveryTpByCrystal()).ErrorCode(), RetryCode);
}

TEST_F(UserApiTest, AnItemRecoveryAnswersTheItemLeftWithoutAnEndDate) {
    // Builds the held item with a chosen resource code, which decides whether an icon row is
    // found. Its unlimited expiration is what makes ExistsEndDate() false in the answer.
    const auto held = [](std::string code) {
        return Domain::PossessionItem::ItemFactory::Create(
            Domain::Item::ItemId(1001), {}, Domain::Item::Name("ドリンク"), Domain::Item::Description("回復"),
            Domain::Item::UseEffect::TpRecovery, Domain::Item::EffectValue(50),
            Domain::PossessionItem::Quantity(1), Domain::Item::ExpirationAt::Unlimited(),
            Domain::ResourceCode(std::move(code)));
    };
    std::string code = "drink";
    // Captures code and held by reference, so assigning code later changes the item found by the
    // next call. Both locals outlive the awaited calls.
    ON_CALL(possessions, FindById(_)).WillByDefault([&](auto) { return Answers::Ok(held(code)); });
    ON_CALL(players, RecoveryTPByItem(_)).WillByDefault([this](auto) {
        Player::RecoveryTPByUseItemResult used;
        // The held item still has a quantity of 1. The answer must show the 0 reported here, the
        // number left after use.
        used.SetItemQuantity(Domain::PossessionItem::Quantity(0));
        used.SetPlayer(player);
        used.SetRecoveryTp(Player::TP(50));
        return Answers::Ok(used);
    });
    ON_CALL(*player, TP()).WillByDefault(Return(Player::TP(90)));
    ON_CALL(*player, MaxTP()).WillByDefault(Return(Player::TP(100)));
    const auto response = Await(api.RecoveryTpByItem(1001));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorMessage().value_or("");
    const auto& result = *response.Data();
    // The points before are worked out from the player after the recovery: 90 - 50 = 40.
    EXPECT_EQ(
        std::make_tuple(result.BeforePointData(), result.RecoveryValue(), result.AfterPointData()->Point()),
        std::make_tuple(40, 50, 90));
    const auto& item = *result.ItemData();
    EXPECT_EQ(std::make_tuple(item.ID(), item.Quantity(), item.ExistsEndDate(), item.ThumbnailResourseID()),
              std::make_tuple(1001, 0, false, std::string("icon_drink")));

    // The item is used by then: a missing icon row leaves the icon empty.
    code = "no_icon";
    ON_CALL(players, RecoveryFPByItem(_)).WillByDefault([this](auto) {
        Player::RecoveryFPByUseItemResult used;
        used.SetItemQuantity(Domain::PossessionItem::Quantity(2));
        used.SetPlayer(player);
        used.SetRecoveryFp(Player::FP(1));
        return Answers::Ok(used);
    });
    // The maximum stays at the fixture's 7, so the FP answer takes it from the player mock, as the
    // recovery result sets none.
    ON_CALL(*player, FP()).WillByDefault(Return(Player::FP(4)));
    const auto fp = Await(api.RecoveryFpByItem(1001));
    ASSERT_TRUE(fp.IsSuccess()) << fp.ErrorMessage().value_or("");
    EXPECT_EQ(fp.Data()->AfterPointData()->Max(), 7);
    // An empty icon and a successful response together show that the lookup failure does not hide
    // a recovery already made.
    EXPECT_EQ(fp.Data()->ItemData()->ThumbnailResourseID(), "");
    EXPECT_EQ(fp.Data()->ItemData()->Quantity(), 2);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
