/*
 * Checks how GetTeamEditInfo joins the player's cards and teams with fighters, pictures and
 * capacity into one answer for the editor. A test first calls Open to fill the master and resource
 * data, then sets the replies for "/card/list" and "/team/list", and only then awaits the call.
 * One test walks through the joined result. The other removes a picture row and expects the call
 * to end in an exception instead of a failed response.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/playablefighter/Results.h"
#include "infrastructure/api/TeamApi.h"
#include "tests/infrastructure/repository/MyCardRepositoryTestSupport.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/api/FightResourceRows.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/user/MockUserRepository.h"

// The team editor's read over the real owned-card, card and team repositories and the fake game
// server; the fighters and the card capacity come from stand-ins.
namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Rows = Tests::Support::Api::FightResourceRows;
namespace Sets = Tests::Support::Repository::Sets;
using Data::Team::FavoriteCardEditData;
using Repository::Testing::CardList;
using Repository::Testing::TeamList;
using ::testing::NiceMock;
using ::testing::Return;

// ReturnRef keeps a reference and no copy, so the name must outlive every mock that returns it.
// The static local does.
const Domain::Fighter::Name& FighterName() {
    static const Domain::Fighter::Name name("fighter");
    return name;
}

std::shared_ptr<const Domain::PlayableFighter::IFighter> TeamFighter(std::int32_t id) {
    // WithId returns a pointer to const, while setting defaults needs a mutable mock. The cast
    // shares ownership with the original pointer, and the return converts back to the const
    // interface.
    auto fighter = std::const_pointer_cast<Tests::Support::MockPlayableFighter>(
        Tests::Support::MockPlayableFighter::WithId(id, 40, 0, 100, 3, 50));
    // The fraction is deliberate input for the conversion to a whole number: 700.4 has to appear
    // as 700 in both the fighter's status and the fight slot.
    ON_CALL(*fighter, HP()).WillByDefault(Return(Domain::Fighter::HP(700.4F)));
    ON_CALL(*fighter, Attack()).WillByDefault(Return(Domain::Fighter::Attack(80)));
    ON_CALL(*fighter, Agility()).WillByDefault(Return(Domain::Fighter::Agility(70)));
    ON_CALL(*fighter, Friendship()).WillByDefault(Return(Domain::PlayableFighter::Friendship(9)));
    ON_CALL(*fighter, Name()).WillByDefault(::testing::ReturnRef(FighterName()));
    ON_CALL(*fighter, FullName()).WillByDefault(::testing::ReturnRef(FighterName()));
    return fighter;
}

class TeamApiEditInfoTest : public Tests::Support::Api::FacadeTest {
protected:
    // The mocks are members and exist before this body runs, so the defaults can be set here. They
    // apply to each test unless it sets others.
    TeamApiEditInfoTest() {
        Domain::PlayableFighter::FetchFightersResult fetched;
        fetched.SetFighters({TeamFighter(1), TeamFighter(12)});
        // Captures the result by value, so the answer does not depend on the local variable, and
        // builds a new answer on each call.
        ON_CALL(fighters, FetchFighters()).WillByDefault([fetched] { return Answers::Ok(fetched); });
        ON_CALL(users, GetCardCapacity()).WillByDefault([] {
            return Answers::Ok(Domain::User::CardCapacity(200));
        });
    }

    // Must run before the API call, since it opens the databases the real repositories read. The
    // resource changes are appended after the inserts, so they can delete or alter rows that were
    // just added; the empty default leaves the rows as they are.
    void Open(const std::string& resourceChanges = {}) {
        Tests::Support::Repository::MasterFixture master;
        master.With(Sets::Fighters()).With(Sets::Items()).With(Sets::ItemDisplayGroups()).With(Sets::Cards());
        master.With(Sets::Stories()).With(Sets::SalePayouts()).With(Sets::RarityTwoRanksToSixty());
        OpenData(master,
                 Rows::FightStart() +
                     "INSERT INTO m_character_image (character_id, chara_up_face, chara_up_body_02_shadow, "
                     "chara_traning_shadow) VALUES (1, 'face_1', 'shadow2_1', 'training_1');" +
                     resourceChanges);
    }

    NiceMock<Tests::Support::MockPlayableFighterRepository> fighters;
    NiceMock<Tests::Support::MockUserRepository> users;
    Tests::Support::Api::StandIn<Domain::PlayableFighter::IRepository> fighterStandIn{"FighterRepository",
                                                                                      fighters};
    Tests::Support::Api::StandIn<Domain::User::IRepository> userStandIn{"UserRepository", users};
    TeamApi api;
};

TEST_F(TeamApiEditInfoTest, TheEditorGetsEveryTeamTheFightersWithPicturesAndEveryOwnedCard) {
    Open();
    // One card is marked as awakened and the other leaves that field at its default, so both kinds
    // pass through the icon checks below.
    server.Reply("/card/list",
                 CardList({{.uid = 4, .cardId = 301, .rank = 4, .awakening = 1}, {.uid = 3, .cardId = 101}}));
    // The first list ends up in the fight team and the second in the favourites: card 4 leads the
    // fight slots, card 3 the favourite ones.
    server.Reply("/team/list", TeamList({4, 3}, {3}));
    const auto response = Await(api.GetTeamEditInfo());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& info = *response.Data();
    EXPECT_EQ(info.CardMaxNum(), 200);

    // TeamFighter 12 has no picture row and is left out.
    ASSERT_EQ(info.FighterDataList().size(), 1u);
    const auto& fighter = *info.FighterDataList()[0];
    EXPECT_EQ(fighter.ID(), 1);
    EXPECT_EQ(fighter.FightEditImageResourceID(), "shadow2_1");
    EXPECT_EQ(fighter.TrainingEditImageResourceID(), "training_1");
    EXPECT_EQ(fighter.Status()->NextExp(), 60);
    EXPECT_EQ(fighter.Status()->HP(), 700);

    ASSERT_EQ(info.CardList().size(), 2u);
    for (const auto& card : info.CardList()) {
        EXPECT_FALSE(card->AwakeningBeforeIconResourceID().empty());
        // Both icons are present whatever the card's own state, and the awakened id is the plain
        // id with "_a" added.
        EXPECT_EQ(card->AwakeningAfterIconResourceID(), card->AwakeningBeforeIconResourceID() + "_a");
        ASSERT_NE(card->SkillData1(), nullptr);
    }

    ASSERT_EQ(info.FightEditData()->TeamList().size(), 1u);
    const auto& slots = info.FightEditData()->TeamList()[0]->SlotList();
    EXPECT_EQ(slots[0]->CardUID(), 4);
    EXPECT_EQ(slots[0]->Hp(), 700);
    ASSERT_EQ(info.TrainingEditData()->TeamList().size(), 1u);
    EXPECT_EQ(info.TrainingEditData()->TeamList()[0]->SlotList()[0]->FighterID(), 2);
    const auto& favorite = info.FavoriteCardEditData()->SlotList();
    EXPECT_EQ(favorite[0]->CardUID(), 3);
    EXPECT_EQ(favorite[0]->State(), FavoriteCardEditData::SlotData::AwakeningState::Before);
    // A favourite slot without a card is still listed and shows card 0.
    EXPECT_EQ(favorite[1]->CardUID(), 0);
}

TEST_F(TeamApiEditInfoTest, AnOwnedCardWithoutItsAwakenedPictureFaultsNamingTheTable) {
    // The owned card below does not set an awakened state, but the editor shows both pictures of
    // each card, so the missing awakened row is enough to stop the read.
    Open("DELETE FROM m_card_thumbnail_image WHERE resource_code = 'card_0101' AND awakening = 1;");
    server.Reply("/card/list", CardList({{.uid = 3, .cardId = 101}}));
    server.Reply("/team/list", TeamList({}, {}));
    const auto fault = AwaitFault(api.GetTeamEditInfo());
    try {
        // An exception_ptr cannot be inspected directly. Rethrowing it lets the handlers check the
        // type and the text.
        std::rethrow_exception(fault);
    } catch (const Platform::InvalidOperationException& e) {
        // Only the table name is looked for, so the rest of the message may change freely.
        EXPECT_NE(std::string(e.what()).find("CardThumbnailImage"), std::string::npos) << e.what();
    } catch (...) {
        // Without this handler another exception type would leave the test body with a less direct
        // report.
        ADD_FAILURE() << "another error";
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
