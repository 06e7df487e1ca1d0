/*
 * Supplies finish tests with strict mock repositories, fixed fighter and player data, and the
 * expectations for the reads around a finish. The data comes in pairs, before and after, whose
 * figures agree with the gains in the canned finish answer. A test calls ExpectReadsBefore(),
 * expects the finish itself, then calls ExpectReadsAfter(). Those steps belong in that order
 * inside one InSequence, because both helpers expect the same two read methods and only the order
 * tells them apart.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "domain/training/IExpStatus.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/card/MockCard.h"
#include "tests/support/fakes/fight/MockFightRepository.h"
#include "tests/support/fakes/item/MockItem.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/story/MockEpisode.h"
#include "tests/support/fakes/training/MockTrainingRepository.h"
#include "tests/support/fakes/user/MockUserRepository.h"

// The fight finish and the training finish read the fighters and the header before and after the
// server is told; most checks here go through the fight finish, and the training finish shows it
// builds its result the same way.

namespace VRDA::UseCase::Training::FinishFixture {

namespace Answers = Tests::Support::Answers;
namespace Training = Domain::Training;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using Position = Domain::Fight::Position::IType;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::InSequence;
using ::testing::IsEmpty;
using ::testing::Return;
using ::testing::StrictMock;
using Tests::Support::MockPlayableFighter;
using Tests::Support::MockPlayer;
using FighterIds = std::vector<Domain::Fighter::FighterId>;
using PlayerPtr = std::shared_ptr<const Domain::Player::IPlayer>;
using FighterPtr = std::shared_ptr<const Domain::PlayableFighter::IFighter>;

// FindByIds(kTeam) matches by vector equality, so a read must ask for these three ids in this
// order. Being const at namespace scope, the list has internal linkage, so several sources can
// include it.
const FighterIds kTeam{Domain::Fighter::FighterId(101), Domain::Fighter::FighterId(102),
                       Domain::Fighter::FighterId(103)};

inline Domain::PlayableFighter::FindByIdsResult FightersOf(std::vector<FighterPtr> fighters) {
    Domain::PlayableFighter::FindByIdsResult result;
    result.SetFighters(std::move(fighters));
    return result;
}

// Five ints in a row can be swapped without a compile error, so mind the order: id, gain, bonus
// gain, intimacy, bonus intimacy. A bonus goes into its own field and is not added to the gain.
inline Domain::Fight::FinishResult::FighterInfo FightGain(int id, int exp, int bonus, int intimacy,
                                                          int bonusIntimacy) {
    Domain::Fight::FinishResult::FighterInfo info;
    info.SetFighterId(Domain::Fighter::FighterId(id));
    info.SetFighterExp(Domain::PlayableFighter::Exp(exp));
    info.SetFighterBonusExp(Domain::PlayableFighter::Exp(bonus));
    info.SetFavoritechange(Training::Intimacy(intimacy));
    info.SetFavoriteBonus(Training::Intimacy(bonusIntimacy));
    return info;
}

// The experience still missing comes first, before the two ends of the band, and is passed in
// ready worked out: Band(70, 1030, 1100) has 1100 - 1030 = 70.
inline std::shared_ptr<const Training::IExpStatus> Band(int next, int min, int max) {
    return Training::ExpStatusFactory::Create(Training::Exp(next), Training::Exp(min), Training::Exp(max));
}

// GoogleTest builds a new fixture for each test, so no expectation carries over. StrictMock turns
// a call without an expectation into a failure, which lets a test prove that something was not
// called.
struct FinishUseCases : ::testing::Test {
    Tests::Support::MainThread main;
    StrictMock<Tests::Support::MockFightRepository> fights;
    StrictMock<Tests::Support::MockTrainingRepository> trainings;
    StrictMock<Tests::Support::MockPlayableFighterRepository> fighters;
    StrictMock<Tests::Support::MockPlayerRepository> players;
    StrictMock<Tests::Support::MockUserRepository> users;

    // Fighter 101 gains in the middle of its band; 103 is past the top of its band.
    const FighterPtr before101 = MockPlayableFighter::WithId(101, 50, 0, 100, 3, 10);
    // 102 is read with the team but has no entry in FightFinish().
    const FighterPtr before102 = MockPlayableFighter::WithId(102, 10, 0, 100, 1, 10);
    const FighterPtr before103 = MockPlayableFighter::WithId(103, 120, 100, 100, 10, 10);
    const FighterPtr after101 = MockPlayableFighter::WithId(101, 80, 0, 100, 3, 10);
    const FighterPtr after102 = MockPlayableFighter::WithId(102, 40, 0, 100, 1, 10);
    // The last value rises from 10 to 12, so a result can be seen to take its limit from the
    // fighter after.
    const FighterPtr after103 = MockPlayableFighter::WithId(103, 150, 100, 100, 10, 12);
    const PlayerPtr playerBefore = MockPlayer::WithExp(1000, 5);
    const PlayerPtr playerAfter = MockPlayer::WithExp(1030, 6);
    const std::shared_ptr<const Domain::Item::IItem> item = std::make_shared<Tests::Support::MockItem>();
    const std::shared_ptr<const Domain::Card::ICard> card = Tests::Support::MockCard::WithId(500);

    // The server lists 103, a fighter it does not know, and 101, in that order.
    Domain::Fight::FinishResult FightFinish() const {
        Domain::Fight::FinishResult finish;
        finish.SetEpisodes({Tests::Support::MockEpisode::WithId(9)});
        Domain::Fight::FinishResult::ItemReward itemReward;
        itemReward.SetItem(item);
        itemReward.SetQuantity(Domain::Reward::Quantity(3));
        itemReward.SetBounsQuantity(Domain::Reward::Quantity(1));
        finish.SetItems({itemReward});
        Domain::Fight::FinishResult::CardReward cardReward;
        cardReward.SetCard(card);
        cardReward.SetQuantity(Domain::Reward::Quantity(1));
        finish.SetCards({cardReward});
        finish.SetPlayerExp(Domain::Player::Exp(30));
        finish.SetPlayerExpBonus(Domain::Player::Exp(5));
        // The gains of 30 match the fighters above: 120 + 30 = 150 for 103 and 50 + 30 = 80 for
        // 101.
        finish.SetFighterInfos(
            {FightGain(103, 30, 3, 2, 1), FightGain(999, 1, 1, 1, 1), FightGain(101, 30, 0, 4, 0)});
        finish.SetIsSendToBox(true);
        return finish;
    }

    void ExpectReadsBefore() {
        EXPECT_CALL(fighters, FindByIds(kTeam))
            .WillOnce(Return(Answers::Ok(FightersOf({before101, before102, before103}))))
            .RetiresOnSaturation();
        EXPECT_CALL(players, GetHeaderInfoRefresh())
            .WillOnce(Return(Answers::Ok(playerBefore)))
            .RetiresOnSaturation();
    }
    // The fighters come back in another order than they were asked for, so pairing them with the
    // earlier ones by position would go wrong: 103 was third and is now second.
    void ExpectReadsAfter() {
        EXPECT_CALL(fighters, FindByIds(kTeam))
            .WillOnce(Return(Answers::Ok(FightersOf({after102, after103, after101}))))
            .RetiresOnSaturation();
        EXPECT_CALL(players, GetHeaderInfoRefresh())
            .WillOnce(Return(Answers::Ok(playerAfter)))
            .RetiresOnSaturation();
        // The bands are looked up by the player's experience, 1000 before and 1030 after, once
        // both headers have been read.
        EXPECT_CALL(users, GetExpStatus(1000)).WillOnce(Return(Answers::Ok(Band(500, 900, 1500))));
        EXPECT_CALL(users, GetExpStatus(1030)).WillOnce(Return(Answers::Ok(Band(70, 1030, 1100))));
    }
};

}  // namespace VRDA::UseCase::Training::FinishFixture
