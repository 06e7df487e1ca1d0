/*
 * Checks the results shown after a training: whether a fighter or player counts as being at the
 * top rank, and whether rewards overflowed. FighterAt and Status supply the states before and
 * after the run, which the result factories take in that order together with the top rank. The top
 * rank flag depends on the state before the run, so the cases differ mainly in that first state.
 */
#include <gtest/gtest.h>

#include "domain/playablefighter/FighterFactory.h"
#include "domain/player/PlayerFactory.h"
#include "domain/training/IResultFighter.h"
#include "domain/training/IResultPlayer.h"
#include "domain/training/TrainingResult.h"

namespace VRDA::Domain::Training {
namespace {

// Builds a fighter in which only the rank varies. The other values are fillers that the checks
// here do not read.
std::shared_ptr<const PlayableFighter::IFighter> FighterAt(std::int32_t rank) {
    using namespace PlayableFighter;
    const Profile profile(ProfileCV(""), ProfileFightStyle(""), ProfileBirthday(""), ProfileHeight(""),
                          ProfileWeight(""), ProfileBloodType(""), ProfileBirthplace(""), ProfileHobby(""),
                          ProfilePrecious(""), ProfileFavoriteFood(""), ProfileDislikes(""),
                          ProfileGoodAt(""), ProfileCareer(""));
    return FighterFactory::Create({
        .id = Fighter::FighterId(1),
        .name = Fighter::Name("ハヤト"),
        .fullName = Fighter::Name("天城 ハヤト"),
        .rank = Fighter::Rank(rank),
        .maxRank = Fighter::Rank(20),
        .hp = Fighter::HP(1200.0F),
        .attack = Fighter::Attack(130),
        .agility = Fighter::Agility(120),
        .exp = PlayableFighter::Exp(0),
        .minExp = PlayableFighter::Exp(0),
        .maxExp = PlayableFighter::Exp(100),
        .friendship = Friendship(0),
        .isPartner = false,
        .skill1 = nullptr,
        .skill2 = nullptr,
        .resourceCode = ResourceCode("fighter_0001"),
        .profile = profile,
    });
}

// One fixed status serves for both before and after, since the cases turn on rank and not on
// experience.
std::shared_ptr<const IExpStatus> Status() {
    return ExpStatusFactory::Create(Exp(50), Exp(0), Exp(100));
}

TEST(TrainingResultTest, TopRankCountsOnlyWhenReachedBeforeTheFinish) {
    // Rank 19 before and 20 after, with a top rank of 20: the top was reached by this run, so the
    // flag stays false.
    const auto reachedDuringRun = ResultFighterFactory::Create(
        Fighter::FighterId(1), Order(0), PlayableFighter::Exp(500), PlayableFighter::Exp(50), Intimacy(3),
        Intimacy(1), Fighter::Rank(20), {FighterAt(19), Status()}, {FighterAt(20), Status()});
    EXPECT_FALSE(reachedDuringRun->IsRankMax());
    // Already at rank 20 before the run, so the flag is true.
    const auto alreadyThere = ResultFighterFactory::Create(
        Fighter::FighterId(1), Order(1), PlayableFighter::Exp(0), PlayableFighter::Exp(0), Intimacy(3),
        Intimacy(1), Fighter::Rank(20), {FighterAt(20), Status()}, {FighterAt(20), Status()});
    EXPECT_TRUE(alreadyThere->IsRankMax());
    EXPECT_EQ(alreadyThere->Order(), Order(1));

    // Players follow the same rule with a top rank of 200: starting at 200 gives true, while going
    // from 199 to 200 gives false.
    const auto before = Player::PlayerFactory::CreateWithOnlyExp(Player::Rank(200), Player::Exp(9000),
                                                                 Player::Exp(9999), Player::Exp(8000));
    const auto below = Player::PlayerFactory::CreateWithOnlyExp(Player::Rank(199), Player::Exp(7000),
                                                                Player::Exp(7999), Player::Exp(6000));
    EXPECT_TRUE(ResultPlayerFactory::Create(Exp(10), Exp(0), Player::Rank(200), {before, Status()},
                                            {before, Status()})
                    ->IsRankMax());
    EXPECT_FALSE(
        ResultPlayerFactory::Create(Exp(10), Exp(0), Player::Rank(200), {below, Status()}, {before, Status()})
            ->IsRankMax());
}

TEST(TrainingResultTest, EitherOverflowSendsTheRewardsToThePresentBox) {
    // Leaves everything empty except the two overflow flags, item first and card second. Either
    // one alone is enough to report an overflow.
    const auto make = [](bool item, bool card) {
        return TrainingResult({}, {}, {}, {}, nullptr, item, card);
    };
    EXPECT_FALSE(make(false, false).IsOverflowReward());
    EXPECT_TRUE(make(true, false).IsOverflowReward());
    EXPECT_TRUE(make(false, true).IsOverflowReward());
    // Experience is unchecked: at the top rank what is missing may be negative.
    EXPECT_EQ((Exp(100) - Exp(150)).Value(), -50);
    // Min is 0 but does not bound the values: the subtraction above yields -50 without an error.
    EXPECT_EQ(Exp::Min(), Exp(0));
}

}  // namespace
}  // namespace VRDA::Domain::Training
