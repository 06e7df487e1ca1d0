// The home screen, the teams and the missions through the client's repositories: what the player
// does shows on the next read.
#include <gtest/gtest.h>

#include <algorithm>

#include "domain/mission/State.h"
#include "domain/team/ITeam.h"
#include "infrastructure/repository/GachaRepository.h"
#include "infrastructure/repository/MissionRepository.h"
#include "infrastructure/repository/MyCardRepository.h"
#include "infrastructure/repository/MypageRepository.h"
#include "infrastructure/repository/PresentBoxRepository.h"
#include "infrastructure/repository/TeamRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Repository::MissionRepository;
using Infrastructure::Repository::MypageRepository;
namespace Team = Domain::Team;
namespace Mypage = Domain::Mypage;

// The sample world's beginner mission "draw once", and its one-card draw.
constexpr std::int32_t DRAW_ONCE = 7;
constexpr std::int32_t SINGLE_DRAW_GACHA = 111;

// Gives the count of the first badge of the type, or -1 when the home screen lists none, so a
// missing badge can't pass for one that counts zero.
std::int32_t BadgeCount(const Mypage::IMypage& home, Mypage::BadgeType type) {
    for (const auto& badge : home.Badges()) {
        if (badge.BadgeType() == type) {
            return badge.BadgeCount().Value();
        }
    }
    return -1;
}

// Both helpers go through the repository again at every call and keep nothing themselves, so a
// test calls them anew after each action to see its effect.
class SampleServerHomeTest : public SampleServerTest {
protected:
    std::shared_ptr<const Mypage::IMypage> Home() {
        return Ok(Await(MypageRepository::Instance().GetMypage()));
    }

    // Searches the whole mission list fetched at this call. An unknown id has no state to return,
    // so it is recorded as a failure and then thrown; the failure alone would let the code go on
    // to dereference the end iterator.
    Domain::Mission::State StateOf(std::int32_t missionId) {
        const auto missions = Ok(Await(MissionRepository::Instance().FetchMissionData())).Missions();
        const auto found = std::find_if(missions.begin(), missions.end(), [&](const auto& mission) {
            return mission->Id().Value() == missionId;
        });
        if (found == missions.end()) {
            ADD_FAILURE() << "no mission " << missionId;
            throw std::runtime_error("no mission");
        }
        return (*found)->Status();
    }
};

TEST_F(SampleServerHomeTest, HomeShowsTheFavouriteTeamThatWasStoredLast) {
    CreateAndLogIn();
    const auto home = Home();
    // A new player's favourites are its three starting cards; its two welcome presents wait.
    ASSERT_EQ(home->Cards().size(), 3u);
    EXPECT_EQ(BadgeCount(*home, Mypage::BadgeType::PresentBox), 2);
    EXPECT_FALSE(home->IsNoticeWithClearedMission());

    const auto owned = Ok(Await(Infrastructure::Repository::MyCardRepository::Instance().FetchAll())).Cards();
    // The second card rather than the first, so the later check can't pass merely because the
    // first starting card is still in front. With fewer than two cards, at() throws.
    const auto& second = owned.at(1);
    // One empty slot value serves for both unfilled places of the team below.
    const auto none = Team::SlotFactory::CreateFavoriteTeamSlot(Team::SlotElement::None<Team::Favorite>());
    const auto stored = Await(Infrastructure::Repository::TeamRepository::Instance().UpdateFavoriteCard(
        Team::TeamFactory::CreateFavoriteTeam(
            Team::TeamNumber(1),
            Team::SlotFactory::CreateFavoriteTeamSlot(
                Team::SlotElement::Some(Team::Favorite(second->Id(), false))),
            none, none)));
    ASSERT_TRUE(stored.IsSuccess()) << stored.AsFailure()->ErrorCode().Value();
    // Read again, since home still holds the earlier answer. Empty slots show no card, so the
    // three favourites become one.
    const auto after = Home();
    ASSERT_EQ(after->Cards().size(), 1u);
    EXPECT_EQ(after->Cards()[0].CardId(), second->CardId());

    EXPECT_TRUE(Ok(
        Await(MypageRepository::Instance().PostMyPageDialogConfirmed(Mypage::NoticeDialogType::Infomation))));
}

TEST_F(SampleServerHomeTest, AMissionCountsWhatThePlayerDidAndGivesItsRewardOnce) {
    CreateAndLogIn();
    EXPECT_EQ(StateOf(DRAW_ONCE), Domain::Mission::State::Incomplete);
    ASSERT_TRUE(Await(Infrastructure::Repository::GachaRepository::Instance().Draw(
                          Domain::Gacha::GachaId(SINGLE_DRAW_GACHA)))
                    .IsSuccess());
    EXPECT_EQ(StateOf(DRAW_ONCE), Domain::Mission::State::Completed);
    EXPECT_TRUE(Home()->IsNoticeWithClearedMission());
    // The one draw leaves exactly one mission completed with its reward not yet received.
    EXPECT_EQ(BadgeCount(*Home(), Mypage::BadgeType::Mission), 1);

    auto& missions = MissionRepository::Instance();
    const auto received = Ok(Await(missions.ReceiveMissionReward(Domain::Mission::MissionId(DRAW_ONCE))));
    // The flag is true although this reward skips the present box, so it can't tell where the
    // reward went; the item and badge counts below do.
    EXPECT_TRUE(received.IsPresentBox()) << "the welcome presents still wait";
    EXPECT_EQ(StateOf(DRAW_ONCE), Domain::Mission::State::Received);
    // Its 10 small dumbbells are held, not sent to the present box.
    const auto dumbbells = [&] {
        // Reads the server's store directly, so the count does not depend on any client
        // repository.
        return server.WithState(
            [&](PlayerStore& store) { return store.ItemQuantity(*Stored().UserHash, 5001); });
    };
    EXPECT_EQ(dumbbells(), 10);
    // Still the two welcome presents; a reward sent to the box would make it 3.
    EXPECT_EQ(BadgeCount(*Home(), Mypage::BadgeType::PresentBox), 2);

    // A second receive gives nothing more.
    ASSERT_TRUE(Await(missions.ReceiveMissionReward(Domain::Mission::MissionId(DRAW_ONCE))).IsSuccess());
    // The repeated receive is answered as a success, so only the counts can show a double reward:
    // 20 here instead of 10.
    EXPECT_EQ(dumbbells(), 10);
    EXPECT_EQ(BadgeCount(*Home(), Mypage::BadgeType::PresentBox), 2);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
