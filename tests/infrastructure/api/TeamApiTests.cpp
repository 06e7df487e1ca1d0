#include "infrastructure/api/TeamApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "domain/team/Card.h"
#include "domain/team/Favorite.h"
#include "domain/team/Fighter.h"
#include "domain/team/SlotElement.h"
#include "domain/team/Slots.h"
#include "infrastructure/api/SlotExt.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"

// The team changes over the real team repository and the fake game server; the fighters come from
// a stand-in for their repository.
namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
using Data::Team::FavoriteCardEditData;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using State = FavoriteCardEditData::SlotData::AwakeningState;

// Each argument is a complete JSON array, inserted as it is. The three default team numbers differ
// (2, 3 and 1), so a test can tell which section a reported team number came from.
std::string TeamListBody(const std::string& battleTeams, const std::string& trainingTeams = "[]",
                         const std::string& favoriteTeams = R"([{"team_num":1,"entry":[]}])") {
    return R"({"battle":{"default_team_num":2,"teams":)" + battleTeams +
           R"(},"training":{"default_team_num":3,"teams":)" + trainingTeams +
           R"(},"favorite":{"default_team_num":1,"teams":)" + favoriteTeams + "}}";
}

// Lets a test choose the three values that a fight slot copies from its fighter. HP is a float
// because the conversion to a whole number is part of what is checked.
std::shared_ptr<const Domain::PlayableFighter::IFighter> FighterWith(std::int32_t id, float hp,
                                                                     std::int32_t atk, std::int32_t agi) {
    auto fighter = std::const_pointer_cast<Tests::Support::MockPlayableFighter>(
        Tests::Support::MockPlayableFighter::WithId(id));
    ON_CALL(*fighter, HP()).WillByDefault(Return(Domain::Fighter::HP(hp)));
    ON_CALL(*fighter, Attack()).WillByDefault(Return(Domain::Fighter::Attack(atk)));
    ON_CALL(*fighter, Agility()).WillByDefault(Return(Domain::Fighter::Agility(agi)));
    return fighter;
}

class TeamApiTest : public Tests::Support::Api::FacadeTest {
protected:
    TeamApiTest() {
        OpenData();
        Domain::PlayableFighter::FetchFightersResult fetched;
        // These are the only fighters the repository knows. 810.6 is there to show rounding up,
        // next to 500.0, which stays the same.
        fetched.SetFighters({FighterWith(12, 810.6F, 120, 95), FighterWith(3, 500.0F, 60, 40)});
        ON_CALL(fighterRepository, FetchFighters()).WillByDefault([fetched] { return Answers::Ok(fetched); });
    }

    // Order, fighter, card, HP, attack, agility of each slot.
    using FightSlot =
        std::tuple<std::int32_t, std::int32_t, std::int64_t, std::int32_t, std::int32_t, std::int32_t>;
    // Flattens the slots into tuples, so that one comparison covers the order, the number and all
    // values of a team's slots.
    static std::vector<FightSlot> Slots(const Data::Team::FightTeamData& team) {
        std::vector<FightSlot> slots;
        for (const auto& slot : team.SlotList()) {
            slots.emplace_back(slot->Order(), slot->FighterID(), slot->CardUID(), slot->Hp(), slot->Atk(),
                               slot->Agi());
        }
        return slots;
    }

    NiceMock<Tests::Support::MockPlayableFighterRepository> fighterRepository;
    Tests::Support::Api::StandIn<Domain::PlayableFighter::IRepository> standIn{"FighterRepository",
                                                                               fighterRepository};
    TeamApi api;
};

TEST_F(TeamApiTest, AFightUpdateAnswersEveryFightTeamReadBackWithTheFightersValues) {
    server.Reply("/team/update", R"({"category":"battle","team_num":2,"entry":[]})");
    server.Reply(
        "/team/list",
        TeamListBody(R"([{"team_num":1,"entry":[{"card_uid":7,"fighter_id":3}]},)"
                     R"({"team_num":2,"entry":[{"fighter_id":12},{"card_uid":22,"fighter_id":3}]}])"));
    // After the team number come three pairs of fighter and card: 12 without a card, 3 with card
    // 22, and an empty slot. Zero stands for none in both positions.
    const auto response = Await(api.UpdateFightTeam(2, 12, 0, 3, 22, 0, 0));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& edit = *response.Data();
    EXPECT_EQ(edit.LastEditTeamNumber(), 2);
    ASSERT_EQ(edit.TeamList().size(), 2u);
    EXPECT_EQ(edit.TeamList()[0]->TeamNumber(), 1);
    // The server's reply has no team name, which is shown as an empty string.
    EXPECT_EQ(edit.TeamList()[0]->Name(), "");
    // 810.6 becomes 811, and the missing card becomes 0. The server sent only two entries, so the
    // third slot is filled in with zeros.
    EXPECT_EQ(
        Slots(*edit.TeamList()[1]),
        (std::vector<FightSlot>{{1, 12, 0, 811, 120, 95}, {2, 3, 22, 500, 60, 40}, {3, 0, 0, 0, 0, 0}}));
    // The request drops the empty last slot, and a fighter without a card is sent with a null card
    // instead of 0.
    EXPECT_EQ(
        server.Last("/team/update").body,
        R"({"category":"battle","team_num":2,"entry":[{"fighter_id":12,"card_uid":null},{"fighter_id":3,"card_uid":22}]})");
}

TEST_F(TeamApiTest, AFavouriteUpdateShowsTheStatesItWasGiven) {
    server.Reply("/team/update", R"({"category":"favorite","team_num":1,"entry":[]})");
    // The list gives cards 101 and 202 the same card_graphic, so the different states expected
    // below can only come from the arguments.
    server.Reply("/team/list", TeamListBody("[]", "[]",
                                            R"([{"team_num":1,"entry":[{"card_uid":101,"card_graphic":2},)"
                                            R"({"card_uid":null},{"card_uid":202,"card_graphic":2}]}])"));
    // Three pairs of card and state. Card 101 with 1 is shown as After and card 202 with 0 as
    // Before; the empty middle slot is shown as Before although 1 was given for it.
    const auto response = Await(api.UpdateFavoriteCard(101, 1, 0, 1, 202, 0));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    std::vector<std::tuple<std::int32_t, std::int64_t, State>> slots;
    for (const auto& slot : response.Data()->SlotList()) {
        slots.emplace_back(slot->Order(), slot->CardUID(), slot->State());
    }
    EXPECT_EQ(slots, (std::vector<std::tuple<std::int32_t, std::int64_t, State>>{
                         {1, 101, State::After}, {2, 0, State::Before}, {3, 202, State::Before}}));
}

TEST_F(TeamApiTest, ATrainingUpdateAnswersEveryTrainingTeamAndRefusesTeamFive) {
    server.Reply("/team/update", R"({"category":"training","team_num":1,"entry":[]})");
    // The first team has an explicit null fighter and no third entry. Both have to end up as
    // fighter 0, in slots 2 and 3.
    server.Reply("/team/list",
                 TeamListBody("[]", R"([{"team_num":1,"entry":[{"fighter_id":7},{"fighter_id":null}]},)"
                                    R"({"team_num":4,"entry":[]}])"));
    const auto response = Await(api.UpdateTrainingTeam(1, 7, 0, 0));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    ASSERT_EQ(response.Data()->TeamList().size(), 2u);
    // Team 1 was updated, but the number is the training section's default team, 3, even though
    // the list holds only teams 1 and 4.
    EXPECT_EQ(response.Data()->LastEditTeamNumber(), 3);
    std::vector<std::pair<std::int32_t, std::int32_t>> slots;
    for (const auto& slot : response.Data()->TeamList()[0]->SlotList()) {
        slots.emplace_back(slot->Order(), slot->FighterID());
    }
    EXPECT_EQ(slots, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 7}, {2, 0}, {3, 0}}));

    // The refusal arrives as a failed response with null data and not as an exception, so the
    // caller has to check for success before using the data.
    const auto refused = Await(api.UpdateTrainingTeam(5, 7, 0, 0));
    EXPECT_FALSE(refused.IsSuccess());
    EXPECT_EQ(refused.ErrorCode(), 99999999);
    EXPECT_EQ(refused.Data(), nullptr);
}

TEST(SlotExtTest, FavouriteSlotsShowTheStoredOrTheGivenStateAndAnEmptySlotNone) {
    using Domain::Team::Favorite;
    using Domain::Team::SlotElement;
    // The flag is the stored state. Cards 5 and 6 differ in it, so each override below can be
    // shown to go against what is stored.
    const auto awakened = Domain::Team::SlotFactory::CreateFavoriteTeamSlot(
        SlotElement::Some(Favorite(Domain::MyCard::CardId(5), true)));
    const auto plain = Domain::Team::SlotFactory::CreateFavoriteTeamSlot(
        SlotElement::Some(Favorite(Domain::MyCard::CardId(6), false)));
    const auto empty = Domain::Team::SlotFactory::CreateFavoriteTeamSlot(SlotElement::None<Favorite>());
    // Holds a reference to the slot, so the pointers above must stay alive while the cases run.
    struct Case {
        const Domain::Team::IFavoriteTeamSlot& slot;
        std::optional<State> given;
        std::int64_t uid;
        State state;
    };
    // Without a given state the stored one is shown: card 5 After, card 6 Before. A given state
    // wins in both directions. The empty slot stays at card 0 and Before, even when After is
    // given.
    for (const Case& c :
         {Case{*awakened, std::nullopt, 5, State::After}, Case{*plain, std::nullopt, 6, State::Before},
          Case{*plain, State::After, 6, State::After}, Case{*awakened, State::Before, 5, State::Before},
          Case{*empty, State::After, 0, State::Before}, Case{*empty, std::nullopt, 0, State::Before}}) {
        // Two overloads are covered: the one with a state is used only when the case has one. The
        // order, 2, is passed through unchanged.
        const auto slot = c.given ? SlotExt::Convert(c.slot, 2, *c.given) : SlotExt::Convert(c.slot, 2);
        EXPECT_EQ(slot->Order(), 2);
        EXPECT_EQ(slot->CardUID(), c.uid);
        EXPECT_EQ(slot->State(), c.state);
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
