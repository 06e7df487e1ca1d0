/*
 * Asks for the support cards of team 2 and checks the ratios, the icons and the two ways in which
 * the call can fail. Open lays the master and image rows and registers the replies for owned
 * cards, teams and support, so it must run before the facade is called. The support reply gives
 * only card uids, which lead through the card list to the card itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infrastructure/api/FightApi.h"
#include "tests/infrastructure/repository/MyCardRepositoryTestSupport.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/api/FightResourceRows.h"
#include "tests/support/repository/sets/FightSets.h"

// The support cards of a team over the real fight, card and owned-card repositories.
namespace VRDA::Infrastructure::Api {
namespace {

namespace Rows = Tests::Support::Api::FightResourceRows;
namespace Sets = Tests::Support::Repository::Sets;
using Repository::Testing::CardList;
using Repository::Testing::TeamList;

class FightApiSupportTest : public Tests::Support::Api::FacadeTest {
protected:
    void Open(const std::string& resourceChanges = {}) {
        Tests::Support::Repository::MasterFixture master;
        master.With(Sets::Fighters()).With(Sets::Items()).With(Sets::ItemDisplayGroups()).With(Sets::Cards());
        master.With(Sets::Stories()).With(Sets::SalePayouts()).With(Sets::RarityTwoRanksToSixty());
        master.With(Sets::SupportSkills());
        OpenData(master, Rows::FightStart() + resourceChanges);
        // Uid 4 is card 301, awakened once, and uid 3 is card 101; fields not named keep their
        // defaults. The support reply below must use uids from this list.
        server.Reply("/card/list", CardList({{.uid = 4, .cardId = 301, .rank = 4, .awakening = 1},
                                             {.uid = 3, .cardId = 101}}));
        server.Reply("/team/list", TeamList({}, {}));
        server.Reply("/team/support/2", R"({"cards":[{"card_uid":4},{"card_uid":3}]})");
    }

    FightApi api;
};

// Card 101 (SSR, not awakened) adds 2.0, card 301 (R, awakened once) 1.5: one sum for all three.
TEST_F(FightApiSupportTest, EverySupportRatioIsTheSumAndEachCardShowsBothIcons) {
    Open();
    const auto response = Await(api.GetSupportCardInfo(2));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& info = *response.Data();
    EXPECT_FLOAT_EQ(info.HpUpRatio(), 3.5F);
    // The other two ratios are compared exactly, since they carry the same sum and not one of
    // their own.
    EXPECT_EQ(info.AtkUpRatio(), info.HpUpRatio());
    EXPECT_EQ(info.AgiUpRatio(), info.HpUpRatio());
    ASSERT_EQ(info.SupportCardList().size(), 2u);
    for (const auto& card : info.SupportCardList()) {
        // Both icons are given whatever the card's present state: card 301 is already awakened and
        // 101 is not, yet each has the plain name and the one ending in "_a".
        EXPECT_EQ(card->AwakeningAfterIconResourceID(), card->AwakeningBeforeIconResourceID() + "_a");
    }
}

TEST_F(FightApiSupportTest, ATeamNumberOutsideOneToFourIsRefusedAndAMissingIconNamed) {
    Open("DELETE FROM m_card_thumbnail_image WHERE resource_code = 'card_0301' AND awakening = 1;");
    // A refused number comes back as a response with an error code, without an exception and
    // without a reply registered for team 5. The absent icon row below makes the call throw
    // instead.
    EXPECT_EQ(Await(api.GetSupportCardInfo(5)).ErrorCode(), 99999999);
    try {
        std::rethrow_exception(AwaitFault(api.GetSupportCardInfo(2)));
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("CardThumbnailImage"), std::string::npos) << e.what();
    } catch (...) {
        ADD_FAILURE() << "another error";
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
