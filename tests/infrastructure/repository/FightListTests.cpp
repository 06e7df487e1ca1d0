/*
 * Covers the rest of the fight repository: the fight list, playback of a started fight, support
 * cards and their ratios, and the fight speed setting. List and support card tests script a server
 * reply and compare it with what is built from the master data, while ratios, playback and speed
 * are worked out on the device. The tests also keep two kinds of error apart: a failure is an
 * answer with an error code, whereas a fault breaks the task itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "domain/fight/IEnemyTeam.h"
#include "domain/fight/IPlayerTeam.h"
#include "domain/mycard/Awakening.h"
#include "domain/system/handling/ErrorCode.h"
#include "tests/infrastructure/repository/FightRepositoryTest.h"
#include "tests/support/fakes/mycard/MockMyCard.h"

namespace VRDA::Infrastructure::Repository::Testing {
namespace {

using Domain::Fight::FightId;
using Domain::System::Handling::ErrorCode;
using Domain::Team::TeamNumber;
using ::testing::NiceMock;
using ::testing::Return;

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class FightListTest : public FightRepositoryTest {};

TEST_F(FightListTest, ListsTheFightsBothSidesHaveInMasterOrderWithAPreviewOfTheEnemies) {
    OpenFightMaster();
    // The reply order 1004, 9999, 1001 differs from the master order, which decides the result:
    // 1001, then 1004. The statuses 1 and 2 are expected as Incomplete and Completed.
    server.Reply("/battle/list",
                 R"({"battles":[{"battle_id":1004,"clear_status":2,"expired_at":"2019-11-01 00:00:00"},)"
                 R"({"battle_id":9999,"clear_status":0,"expired_at":"2019-11-01 00:00:00"},)"
                 R"({"battle_id":1001,"clear_status":1,"expired_at":"2019-11-01 00:00:00"}]})");

    const auto result = Await(repository.FetchAllFights());

    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(server.Last("/battle/list").method, Platform::Net::HttpMethod::Get);
    const auto& fights = result.AsSuccess()->Result().Fights();
    ASSERT_EQ(fights.size(), 2u) << "9999 has no master row, 1002 is not offered";
    const auto& monday = *fights[0];
    EXPECT_EQ(monday.Id().Value(), 1001);
    EXPECT_EQ(monday.Status(), Domain::Fight::State::Incomplete);
    EXPECT_EQ(fights[1]->Id().Value(), 1004);
    EXPECT_EQ(fights[1]->Status(), Domain::Fight::State::Completed);
    EXPECT_EQ(monday.FightHashKey().Value(), "");
    // The player's team isn't part of the list reply, so a listed fight has none.
    EXPECT_EQ(monday.PlayerTeam(), nullptr);
    EXPECT_EQ(monday.Difficultly(), Domain::Fight::Difficulty::IType::Easy);
    EXPECT_EQ(monday.DropItems().size(), 2u);
    // The enemies by number (the master rows are stored 2, 1, 3), at rates 100 and without attacks.
    const auto enemies = monday.EnemyTeam()->Fighters();
    ASSERT_EQ(enemies.size(), 3u);
    EXPECT_EQ(enemies[0]->Id().Value(), 3);
    EXPECT_EQ(enemies[1]->Id().Value(), 2);
    EXPECT_EQ(enemies[2]->Id().Value(), 1);
    // The list reply carries no enemy data, so the names, HP and skill power checked here come
    // from the master data.
    EXPECT_EQ(enemies[0]->Name().Value(), "港の用心棒");
    EXPECT_EQ(enemies[0]->FullName().Value(), "港の用心棒");
    EXPECT_EQ(enemies[0]->HP().Value(), 1000.0F);
    EXPECT_EQ(enemies[1]->SpecialSkillPower().Value(), 140);
    for (const auto& enemy : enemies) {
        EXPECT_EQ(enemy->AttackRate().Value(), 100);
        EXPECT_EQ(enemy->DefenseRate().Value(), 100);
        EXPECT_EQ(enemy->Normal1(), nullptr);
        EXPECT_EQ(enemy->Skill1(), nullptr);
        EXPECT_EQ(enemy->Power().Value(), 0);
    }
}

TEST_F(FightListTest, AFailedListIsPassedOnAndAFightOfFewerThanThreeEnemiesFaults) {
    OpenFightMaster("DELETE FROM m_battle_enemy_status WHERE battle_id = 1004 AND num = 3;");
    // Fight 1004 now has just two enemies, but this reply offers 1001 alone, so the incomplete
    // fight does no harm until it is offered below.
    server.ReplyOnce(
        "/battle/list",
        R"({"battles":[{"battle_id":1001,"clear_status":0,"expired_at":"2019-11-01 00:00:00"}]})");
    EXPECT_TRUE(Await(repository.FetchAllFights()).IsSuccess()) << "only the offered fights are built";

    server.ReplyOnce(
        "/battle/list",
        R"({"battles":[{"battle_id":1004,"clear_status":0,"expired_at":"2019-11-01 00:00:00"}]})");
    AwaitFault(repository.FetchAllFights());

    // A lost connection is an expected outcome and answers a failure with a code, unlike the
    // incomplete master data above, which faults.
    server.ReplyNetworkError("/battle/list");
    const auto failed = Await(repository.FetchAllFights());
    ASSERT_TRUE(failed.IsFailure());
    EXPECT_EQ(failed.AsFailure()->ErrorCode(), ErrorCode::E11000000);
}

TEST_F(FightListTest, TheStartedFightPlaysOnTheDeviceAndNamesItsFightersInTeamOrder) {
    OpenFightMaster();
    // Before a start both queries answer the same failure code, since there is no registered fight
    // to read.
    const auto noFight = Await(repository.GetAttackResults());
    ASSERT_TRUE(noFight.IsFailure());
    EXPECT_EQ(noFight.AsFailure()->ErrorCode(), ErrorCode::E99999999);
    EXPECT_EQ(Await(repository.GetFightingFighters()).AsFailure()->ErrorCode(), ErrorCode::E99999999);

    // The allies are sent as 3, 1, 2, each with its own card and attribute, so the ids expected
    // below can't be mistaken for a sorted list.
    server.Reply("/battle/start", StartReply(30, {{3, 301, 3}, {1, 101, 1}, {2, 201, 2}}));
    ASSERT_TRUE(Await(repository.GetFightStartData(FightId(1001), TeamNumber(1))).IsSuccess());

    const auto fighters = Await(repository.GetFightingFighters());
    ASSERT_TRUE(fighters.IsSuccess());
    std::vector<int> ids;
    for (const auto& id : fighters.AsSuccess()->Result()) {
        ids.push_back(id.Value());
    }
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));

    const auto played = Await(repository.GetAttackResults());
    ASSERT_TRUE(played.IsSuccess());
    EXPECT_FALSE(played.AsSuccess()->Result().AttackResults().empty());
    EXPECT_TRUE(Await(repository.GetAttackResults()).IsSuccess())
        << "each call plays the registered fight again";
}

TEST_F(FightListTest, SupportCardsOfATeamComeInReplyOrder) {
    // The team number is part of the path. The first uid, 9000000001, doesn't fit in 32 bits, so
    // the ids have to stay 64 bits wide from the JSON to the result; 42 after it shows that
    // nothing is sorted.
    server.Reply("/team/support/3", R"({"cards":[{"card_uid":9000000001},{"card_uid":42}]})");
    const auto result = Await(repository.GetSupportCardUIds(TeamNumber(3)));
    ASSERT_TRUE(result.IsSuccess());
    std::vector<std::int64_t> ids;
    for (const auto& id : result.AsSuccess()->Result().CardIds()) {
        ids.push_back(id.Value());
    }
    EXPECT_EQ(ids, (std::vector<std::int64_t>{9000000001, 42}));
    EXPECT_EQ(server.Last("/team/support/3").method, Platform::Net::HttpMethod::Get);

    // A 401 without an error_code in a body gets its code from the status.
    server.ReplyStatus("/team/support/1", 401);
    EXPECT_EQ(Await(repository.GetSupportCardUIds(TeamNumber(1))).AsFailure()->ErrorCode(),
              ErrorCode::E11000011);
}

// Makes an owned card of which just the card id and the awakening are set, the two values the
// ratio test varies. Other calls on the mock give gmock's default values.
std::shared_ptr<const Domain::MyCard::ICard> Owned(int cardId, Domain::MyCard::Awakening::IType awakening) {
    auto card = std::make_shared<NiceMock<Tests::Support::MockMyCard>>();
    ON_CALL(*card, CardId()).WillByDefault(Return(Domain::Card::CardId(cardId)));
    ON_CALL(*card, AwakeningStatus()).WillByDefault(Return(awakening));
    return card;
}

TEST_F(FightListTest, SupportRatiosFollowTheMasterCardsAndTheSupportTable) {
    // No support row for rarity 3 at awakening 3 (card 302 below).
    OpenFightMaster("DELETE FROM m_support_skill WHERE rarity = 3 AND awakening = 3;");
    using Awakening = Domain::MyCard::Awakening::IType;

    // Owned cards are matched to master cards by card id, not by position. Card 201 is given twice
    // and counts twice, while 555 has no master row and is skipped without an error.
    const auto result = Await(repository.GetSupportUpRatios(
        {Owned(201, Awakening::First), Owned(302, Awakening::Third), Owned(101, Awakening::Second),
         Owned(201, Awakening::First), Owned(555, Awakening::None)}));

    ASSERT_TRUE(result.IsSuccess());
    std::vector<float> ratios;
    for (const auto& ratio : result.AsSuccess()->Result().SupportUpRatios()) {
        ratios.push_back(ratio.Value());
    }
    // Card 101 (rarity 4, awakening 2: 30 tenths) first by the master order, then both copies of
    // 201 (rarity 3, awakening 1: 20 tenths); 302 and the unknown card give none.
    EXPECT_EQ(ratios, (std::vector<float>{3.0F, 2.0F, 2.0F}));
    // The ratios come from master data alone, without a request.
    EXPECT_EQ(server.Count(), 0u);
}

TEST_F(FightListTest, TheFightSpeedLivesInTheSaveFile) {
    // Without an earlier save the speed reads as false.
    EXPECT_FALSE(Await(repository.GetFightSpeed()).AsSuccess()->Result());
    const auto set = Await(repository.SetFightSpeed(true));
    ASSERT_TRUE(set.IsSuccess());
    EXPECT_TRUE(set.AsSuccess()->Result());
    EXPECT_EQ(save.SaveCount(), 1);

    RepositoryResetGuard::Reset();  // as after a restart: a new repository over the same file
    // The fixture's repository reference was bound before the reset, so from here on the test asks
    // for the instance again.
    EXPECT_TRUE(Await(FightRepository::Instance().GetFightSpeed()).AsSuccess()->Result());

    // This connection takes the place of the fixture's for the rest of the test. With no save file
    // behind it, reading and writing both fault, and the count of 0 shows that no save was made.
    Tests::Support::FakeSaveDataConnection noFile;
    Tests::Support::ScopedSaveDataConnection scope(noFile);
    // The second reset makes the next Instance() call work with the connection just put in place.
    RepositoryResetGuard::Reset();
    AwaitFault(FightRepository::Instance().GetFightSpeed());
    AwaitFault(FightRepository::Instance().SetFightSpeed(false));
    EXPECT_EQ(noFile.SaveCount(), 0);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository::Testing
