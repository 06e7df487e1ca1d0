/*
 * Takes the gacha facade once through the sample world: it reads the top screen, makes one draw
 * and trades one select ticket for a card. The fixture scripts the crystals, the step-up progress,
 * the held tickets and the owned card; the test adds each draw reply just before the call that
 * needs it. Ids, order and payment kinds are compared exactly, while picture ids are only checked
 * for being there, which leaves the sample rows free to change their names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infrastructure/api/GachaApi.h"
#include "infrastructure/data/gacha/GachaGroupData.h"
#include "infrastructure/data/gacha/TicketItemData.h"
#include "tests/support/api/FacadeTest.h"

// The gacha facade over the real repositories, the fake game server and the sample master and
// resource data: what the gacha screens are handed for the sample world.
namespace VRDA::Infrastructure::Api {
namespace {

namespace Gacha = Data::Gacha;
using Category = Gacha::GachaGroupData::Category;
using Payment = Gacha::GachaData::Payment;

class GachaApiEndToEndTest : public Tests::Support::Api::FacadeTest {
protected:
    GachaApiEndToEndTest() {
        OpenSampleMaster();
        // This date lies after the end of the 2019 summer gacha; moving it back could add a group
        // to the list expected below.
        SetGameTime(Platform::DateTime(2025, 6, 2, 12, 0, 0, Platform::DateTimeKind::Local));
        server.Reply(
            "/info/header",
            R"({"total_exp":100,"ap":{"recovery_time":0,"overflow":0,"max_point":100},)"
            R"("bp":{"recovery_time":0,"overflow":0,"max_point":5},"crystal":{"free":500,"paid":120},)"
            R"("fight_star":0})");
        server.Reply("/gacha/list", R"({"gacha_step_ups":[{"gacha_category_id":2,"current_step_count":1,)"
                                    R"("current_step_loop_count":0}],"gacha_histories":[]})");
        // Both item paths answer with the same holdings. If they differed, one read could see a
        // ticket that the other misses.
        for (const char* list : {"/item/list/1", "/item/list/7"}) {
            server.Reply(list, R"({"items":[{"item_id":1101,"quantity":3},{"item_id":1102,"quantity":1}]})");
        }
        // The one owned card, 201, is what the new flags of the select ticket's cards are measured
        // against.
        server.Reply("/card/list",
                     R"({"cards":[{"card_uid":1,"card_id":201,"rank":1,"awakening":0,)"
                     R"("limit_break":0,"card_graphic":0,"is_lock":0,"create_at":"2025-01-01 00:00:00"}]})");
    }

    GachaApi api;
};

TEST_F(GachaApiEndToEndTest, TheSampleGachasAreShownDrawnAndExchanged) {
    const auto top = Await(api.GetGachaInfoData());
    ASSERT_TRUE(top.IsSuccess()) << top.ErrorMessage().value_or("");
    EXPECT_EQ(top.Data()->FreeCrystal(), 500);
    EXPECT_EQ(top.Data()->PaidCrystal(), 120);
    const auto& groups = top.Data()->GachaGroupList();
    // The step-up's steps with stock, the standard gacha without end, then the tickets; the summer
    // gacha of 2019 has ended.
    std::vector<std::pair<int, Category>> listed;
    for (const auto& group : groups) {
        listed.emplace_back(group->ID(), group->GachaCategory());
        // The ticket group is spared the picture and page checks but still counts in the order.
        if (group->GachaCategory() != Category::Ticket) {
            EXPECT_FALSE(group->BannerResourceID().empty()) << group->ID();
            EXPECT_FALSE(group->BgResourceID().empty()) << group->ID();
            EXPECT_TRUE(group->WebURL().ends_with("/content/gacha-teikyou/id" + std::to_string(group->ID())));
        }
    }
    // Compared as a whole, so a group too many, one missing or two swapped would fail here. The
    // fixed indexes below, 0 for a step-up and 3 for the standard gacha, rely on this order.
    EXPECT_EQ(listed, (std::vector<std::pair<int, Category>>{{21, Category::StepUp},
                                                             {22, Category::StepUp},
                                                             {23, Category::StepUp},
                                                             {11, Category::Normal},
                                                             {0, Category::Ticket}}));
    EXPECT_TRUE(groups[0]->ExistsEndDate());
    EXPECT_FALSE(groups[3]->ExistsEndDate());
    std::vector<Payment> payments;
    for (const auto& button : *groups[3]->GachaList()) {
        payments.push_back(button->PaymentType());
    }
    EXPECT_EQ(payments, (std::vector<Payment>{Payment::Crystal, Payment::Crystal, Payment::Ticket,
                                              Payment::PaidCrystal}));

    // The cast to a reference throws std::bad_cast if the last group is of another type, so a
    // wrong order ends the test here.
    const auto& tickets = dynamic_cast<const Gacha::TicketGachaGroupData&>(*groups.back()).TicketItemList();
    ASSERT_EQ(tickets.size(), 2u);
    EXPECT_EQ(dynamic_cast<const Gacha::GachaTicketItemData&>(*tickets[0]).GachaID(), 113);
    EXPECT_EQ(tickets[0]->Quantity(), 3);
    const auto& select = dynamic_cast<const Gacha::SelectTicketItemData&>(*tickets[1]);
    ASSERT_FALSE(select.CardList().empty());
    for (const auto& card : select.CardList()) {
        // Both sides are false for 201 and true for other cards, so one line covers the owned card
        // and the new ones.
        EXPECT_EQ(card->IsNew(), card->ID() != 201) << card->ID();
        EXPECT_FALSE(card->AwakeningBeforeIconResourceID().empty()) << card->ID();
    }

    server.Reply(
        "/gacha/draw",
        R"({"cards":[{"card_id":101,"is_new":1},{"card_id":202,"is_new":1}],"rewards":[],"is_overflow":0})");
    const auto drawn = Await(api.PlayGacha(111));
    ASSERT_TRUE(drawn.IsSuccess()) << drawn.ErrorMessage().value_or("");
    ASSERT_EQ(drawn.Data()->CardList().size(), 2u);
    const auto& ssr = *drawn.Data()->CardList()[0];
    EXPECT_FALSE(ssr.AwakeningBeforeIconResourceID().empty());
    EXPECT_FALSE(ssr.EffectCharacterResourceID()->empty());
    EXPECT_FALSE(ssr.EffectCharacterNameResourceID()->empty());
    // As many buttons as group 11 showed on the top screen: two for crystals, one for a ticket and
    // one for paid crystals.
    EXPECT_EQ(drawn.Data()->ReplayGachaDataList().size(), 4u);

    server.Reply(
        "/gacha/drawSelect",
        R"({"card":{"card_id":301,"is_new":1},"item":{"item_id":1102,"quantity":0},"is_overflow":0})");
    // The ticket's item id comes first, then the chosen card. The answer has the shape of an
    // ordinary draw, with a card list of exactly one.
    const auto exchanged = Await(api.PlayGachaBySelectTicket(1102, 301));
    ASSERT_TRUE(exchanged.IsSuccess()) << exchanged.ErrorMessage().value_or("");
    ASSERT_EQ(exchanged.Data()->CardList().size(), 1u);
    EXPECT_FALSE(exchanged.Data()->CardList()[0]->AwakeningBeforeIconResourceID().empty());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
