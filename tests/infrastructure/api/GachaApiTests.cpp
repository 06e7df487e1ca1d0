/*
 * Checks the gacha facade in detail: the top screen, a draw, a select ticket exchange and the
 * conversion of a single gacha into its button. SetUp loads the master and resource rows, then
 * sets the clock and the default replies; a test replaces the replies it cares about before it
 * awaits its call. Some pictures are absent from the rows, and the tests pin down the effect: the
 * top screen leaves such an entry out, while a draw already made is answered even if pictures or
 * later reads are lacking. The last test uses neither server nor database and calls GachaExt
 * directly.
 */
#include "infrastructure/api/GachaApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "domain/gacha/IGachaGroup.h"
#include "domain/item/ExpirationAt.h"
#include "domain/possessionitem/ItemFactory.h"
#include "infrastructure/api/GachaExt.h"
#include "infrastructure/data/gacha/GachaGroupData.h"
#include "infrastructure/data/gacha/TicketItemData.h"
#include "platform/core/Exceptions.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/GachaSets.h"
#include "tests/support/repository/sets/ItemSets.h"
#include "tests/support/repository/sets/OwnedCardSets.h"
#include "tests/support/repository/sets/PlayerSets.h"

// The gacha facade over the real gacha, player and item repositories, the fake game server and
// the fixture master data (see GachaSets.h for the groups and gachas).
namespace VRDA::Infrastructure::Api {
namespace {

namespace Gacha = Data::Gacha;
namespace Sets = Tests::Support::Repository::Sets;
using Payment = Gacha::GachaData::Payment;

// The 30 free and 70 paid crystals differ, so a mix-up of the two would show in the top screen and
// in the draw results that repeat them.
constexpr const char* HEADER =
    R"({"total_exp":0,"ap":{"recovery_time":1000,"overflow":0,"max_point":100},)"
    R"("bp":{"recovery_time":1000,"overflow":0,"max_point":5},"crystal":{"free":30,"paid":70},"fight_star":4})";

// Group 101 has no background row, so only its banner is there; card 201 has no thumbnail before
// awakening; item 6003 has no icon.
constexpr const char* RESOURCES = R"sql(
INSERT INTO m_gacha_category_image (resource_code, gacha_banner_big) VALUES
  ('cat_10', 'banner_10'), ('cat_20', 'banner_20'), ('cat_30', 'banner_30'), ('cat_60', 'banner_60');
INSERT INTO m_gacha_group_image (resource_code, gacha_bg) VALUES
  ('grp_100', 'bg_100'), ('grp_202', 'bg_202'), ('grp_300', 'bg_300'), ('grp_600', 'bg_600');
INSERT INTO m_item_image (resource_code, image) VALUES ('item_6001', 'icon_6001'), ('item_6002', 'icon_6002');
INSERT INTO m_card_thumbnail_image (resource_code, awakening, thumbnail, icon, transparent_image, ssr_mypage_image,
                                    ssr_still_image) VALUES
  ('card_0101', 1, 'thumb_101_a', 'icon_101_a', 'clear_101_a', '', 'still_101_a'),
  ('card_0101', 0, 'thumb_101', 'icon_101', 'clear_101', '', 'still_101'),
  ('card_0201', 1, 'thumb_201_a', 'icon_201_a', 'clear_201_a', '', 'still_201_a'),
  ('card_0301', 0, 'thumb_301', 'icon_301', 'clear_301', '', 'still_301');
INSERT INTO m_gacha_voice (character_id, rarity, voice) VALUES (1, 4, 'voice_1_ssr'), (3, 3, 'voice_3_sr');
INSERT INTO m_character_gacha_image (character_id, rarity, chara_name, chara_name_ruby, chara_name_sign) VALUES
  (1, 4, 'name_1', 'ruby_1', 'sign_1'), (3, 2, 'name_3', 'ruby_3', '');
)sql";

// A normal category without end, beside the fixture's; the tickets in the item list too.
constexpr const char* OPEN_CATEGORY = R"sql(
INSERT INTO m_item_disp_group (item_disp_group_id, item_id, can_use, sort_num) VALUES (1, 6001, 1, 11), (1, 6002, 1, 12),
  (1, 6003, 1, 13);
INSERT INTO m_gacha_category (gacha_category_id, gacha_type, step_up_loop_num, start_at, end_at, sort_num, resource_code)
  VALUES (60, 1, 0, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 3, 'cat_60');
INSERT INTO m_gacha_group (gacha_group_id, gacha_category_id, gacha_group_name, gacha_group_text, step_up_num,
                           gacha_card_lot_id, resource_code) VALUES (600, 60, 'group 600', 'text 600', 0, 50, 'grp_600');
INSERT INTO m_gacha (gacha_id, gacha_name, gacha_group_id, currency_type, item_id, price, gacha_rarity_lot_group_id,
                     disp_draw_quantity, limit_type, count_limit, description_1, description_2) VALUES
  (6600, 'gacha 6600', 600, 1, 0, 30, 1, 10, 1, 0, 'pop 6600', '');
)sql";

class GachaApiTest : public Tests::Support::Api::FacadeTest {
protected:
    // Runs before each test body. OPEN_CATEGORY is added after the sets because its rows refer to
    // the items and stand beside the gachas that those bring.
    void SetUp() override {
        OpenData(Tests::Support::Repository::MasterFixture()
                     .With(Sets::Config())
                     .With(Sets::UserRanks())
                     .With(Sets::Fighters())
                     .With(Sets::Items())
                     .With(Sets::ItemDisplayGroups())
                     .With(Sets::Cards())
                     .With(Sets::Gachas())
                     .Sql(OPEN_CATEGORY),
                 RESOURCES);
        // Lies inside the step-up group's period, 1 October to 30 November 2019. A date outside it
        // would change the groups the top screen test expects.
        SetGameTime(Platform::DateTime(2019, 10, 31, 11, 0, 0));
        server.Reply("/info/header", HEADER);
        server.Reply("/gacha/list", R"({"gacha_histories":[]})");
        // By default the player holds nothing. A test that needs tickets calls Holding again, and
        // must do so before the facade call that reads them.
        Holding(R"({"items":[]})");
        // 101 is the only owned card, which makes it the one card not marked new in the select
        // ticket's list.
        server.Reply("/card/list",
                     R"({"cards":[{"card_uid":1,"card_id":101,"rank":1,"awakening":0,)"
                     R"("limit_break":0,"card_graphic":0,"is_lock":0,"create_at":"2019-10-01 00:00:00"}]})");
    }

    // The held items, read whole by the item repository and by the ticket group by the gacha one.
    void Holding(const std::string& items) {
        // Both paths must get the same items, or the ticket on a button and the ticket group could
        // disagree about what is held.
        server.Reply("/item/list/1", items);
        server.Reply("/item/list/7", items);
    }

    // Built with the fixture object, hence before SetUp opens the data and scripts the replies;
    // constructing it must not depend on either.
    GachaApi api;
};

using Button = std::tuple<int, Payment, int, int, std::string>;

// Reduces each button to the five values worth comparing. Tuples compare member by member, so one
// EXPECT_EQ checks a whole list, its order included.
std::vector<Button> Buttons(const Data::List<Gacha::GachaData>& list) {
    std::vector<Button> buttons;
    for (const auto& button : list) {
        buttons.emplace_back(button->ID(), button->PaymentType(), button->RequireQuantity(),
                             button->DrawCount(), button->Description());
    }
    return buttons;
}

// The button must be one paid with a ticket, and that ticket must be a gacha ticket and not a
// select ticket; either mismatch throws std::bad_cast and fails the test. The result refers to
// data the button holds, so the response has to stay alive while it is used.
const Gacha::GachaTicketItemData& TicketOf(const Gacha::GachaData& button) {
    return dynamic_cast<const Gacha::GachaTicketItemData&>(
        *dynamic_cast<const Gacha::UseTicketGachaData&>(button).TicketItemData());
}

TEST_F(GachaApiTest, TheTopListsGroupsWithBothPicturesThenTheTicketGroup) {
    // Three kinds of ticket are held, but only 6001 and 6002 have an icon row and can be shown.
    Holding(
        R"({"items":[{"item_id":6001,"quantity":2},{"item_id":6002,"quantity":1},{"item_id":6003,"quantity":1}]})");
    const auto response = Await(api.GetGachaInfoData());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorMessage().value_or("");
    const auto& info = *response.Data();
    EXPECT_EQ(info.FreeCrystal(), 30);
    EXPECT_EQ(info.PaidCrystal(), 70);

    // The repository lists 20/202, 30/300, 10/100, 10/101 and 60/600; 101 has no background.
    const auto& groups = info.GachaGroupList();
    std::vector<std::tuple<int, Gacha::GachaGroupData::Category, bool, std::string, std::string>> listed;
    for (const auto& group : groups) {
        listed.emplace_back(group->ID(), group->GachaCategory(), group->ExistsEndDate(),
                            group->BannerResourceID(), group->BgResourceID());
    }
    using Category = Gacha::GachaGroupData::Category;
    // Five groups less 101 leave four, and the ticket group follows them with id 0, a banner of
    // its own and no background. Group 600 ends on 9999-12-31 in the data, which counts as having
    // no end date.
    EXPECT_EQ(listed, (decltype(listed){{202, Category::StepUp, true, "banner_20", "bg_202"},
                                        {300, Category::Normal, true, "banner_30", "bg_300"},
                                        {100, Category::Normal, true, "banner_10", "bg_100"},
                                        {600, Category::Normal, false, "banner_60", "bg_600"},
                                        {0, Category::Ticket, false, "banner_1_gac_000008", ""}}));

    const auto& stepUp = dynamic_cast<const Gacha::StepUpGachaGroupData&>(*groups[0]);
    // The scripted list reply has no step-up entry, so this 2 is not taken from it.
    EXPECT_EQ(stepUp.CurrentStep(), 2);
    EXPECT_EQ(stepUp.StartDate(), Platform::DateTime(2019, 10, 1, 0, 0, 0));
    EXPECT_EQ(stepUp.EndDate(), Platform::DateTime(2019, 11, 30, 23, 59, 59));
    const auto& normal = *groups[2];
    EXPECT_EQ(normal.Text(), "text 100");
    // Only the scheme and the tail of the address are checked, which leaves the host open. The
    // number at the end is the group's id, 100, not its category's, 10.
    EXPECT_TRUE(normal.WebURL().starts_with("https://")) << normal.WebURL();
    EXPECT_TRUE(normal.WebURL().ends_with("/content/gacha-teikyou/id100")) << normal.WebURL();
    ASSERT_TRUE(normal.GachaList().has_value());
    EXPECT_EQ(Buttons(*normal.GachaList()), (std::vector<Button>{{1001, Payment::Crystal, 300, 1, "pop 1001"},
                                                                 {1002, Payment::PaidCrystal, 100, 1, ""},
                                                                 {1003, Payment::Ticket, 1, 1, ""}}));
    // The ticket inside the button shows the 2 held, not the 1 it costs, and leads to the page of
    // the group it was listed in.
    const auto& buttonTicket = TicketOf(*(*normal.GachaList())[2]);
    EXPECT_EQ(buttonTicket.ThumbnailResourseID(), "icon_6001");
    EXPECT_EQ(buttonTicket.Quantity(), 2);
    EXPECT_EQ(buttonTicket.GachaID(), 1003);
    EXPECT_EQ(buttonTicket.WebURL(), normal.WebURL());
    EXPECT_FALSE(groups[3]->GachaList()->empty());

    // The gacha ticket for each of its gachas (1003, 3001), then the select ticket; 6003 has no icon.
    const auto& tickets = dynamic_cast<const Gacha::TicketGachaGroupData&>(*groups.back()).TicketItemList();
    // The ticket group has no button list at all: the optional is unset, which differs from an
    // empty list. Code that walks the groups must check before it dereferences.
    EXPECT_FALSE(groups.back()->GachaList().has_value());
    ASSERT_EQ(tickets.size(), 3u);
    const auto& first = dynamic_cast<const Gacha::GachaTicketItemData&>(*tickets[0]);
    EXPECT_EQ(first.GachaID(), 1003);
    EXPECT_TRUE(first.WebURL().ends_with("/content/gacha-teikyou/id100")) << first.WebURL();
    EXPECT_EQ(dynamic_cast<const Gacha::GachaTicketItemData&>(*tickets[1]).GachaID(), 3001);
    // Asserted before the cast, so a wrong kind of ticket is reported as a failed comparison and
    // not as an exception.
    ASSERT_EQ(tickets[2]->TicketType(), Gacha::TicketItemData::Type::SelectGacha);
    const auto& select = dynamic_cast<const Gacha::SelectTicketItemData&>(*tickets[2]);
    EXPECT_EQ(select.ID(), 6002);
    EXPECT_EQ(select.Name(), "選択チケット");
    EXPECT_EQ(select.ThumbnailResourseID(), "icon_6002");
    // Card 201 has only an awakened thumbnail; 101 is owned; the list shows the thumbnail column.
    std::vector<std::tuple<int, bool, std::string, std::string>> cards;
    for (const auto& card : select.CardList()) {
        // value() throws when the name is unset. Cards on offer carry a name, whereas the cards of
        // a draw have none, as the draw test checks.
        cards.emplace_back(card->ID(), card->IsNew(), card->AwakeningBeforeIconResourceID(),
                           card->CardName().value());
    }
    // The awakened row of 101 comes first in the data, so taking the first row without looking at
    // its stage would give thumb_101_a. Card 201 has nothing but such a row and drops out, which
    // leaves two of the three.
    EXPECT_EQ(cards, (decltype(cards){{101, false, "thumb_101", "［疾風の構え］天城 ハヤト"},
                                      {301, true, "thumb_301", "［蒼天の翼］御影 ツバサ"}}));
}

TEST_F(GachaApiTest, WithoutTicketsTheTicketGroupIsStillLastAndEmpty) {
    const auto response = Await(api.GetGachaInfoData());
    ASSERT_TRUE(response.IsSuccess());
    const auto& last =
        dynamic_cast<const Gacha::TicketGachaGroupData&>(*response.Data()->GachaGroupList().back());
    EXPECT_TRUE(last.TicketItemList().empty());
    EXPECT_EQ(last.ID(), 0);

    // The top screen shows the crystals, so a failed header read fails the whole call. After a
    // draw the same failure is tolerated.
    server.ReplyStatus("/info/header", 500);
    const auto failed = Await(api.GetGachaInfoData());
    EXPECT_FALSE(failed.IsSuccess());
    EXPECT_NE(failed.ErrorCode(), 0);
}

// Covers the gaps in the resource rows: 201 has only an awakened picture and item 6003 has none.
// The is_overflow of 1 is what makes IsSendPresentBox true.
constexpr const char* DRAW =
    R"({"cards":[{"card_id":301,"is_new":1},{"card_id":201,"is_new":1},{"card_id":101,"is_new":0}],)"
    R"("rewards":[{"reward_type":1,"reward_id":6001,"reward_quantity":3},{"reward_type":1,"reward_id":6003,)"
    R"("reward_quantity":1}],"is_overflow":1})";

TEST_F(GachaApiTest, ADrawAnswersItsCardsBonusesAndTheButtonsAgain) {
    server.Reply("/gacha/draw", DRAW);
    const auto response = Await(api.PlayGacha(1001));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& result = *response.Data();
    // The gacha id is all that is sent; neither the price nor the kind of payment goes with it.
    EXPECT_EQ(server.Last("/gacha/draw").body, R"({"gacha_id":1001})");

    // 201 has no thumbnail before awakening; the SSR 101 shows its still, the R 301 its clear image.
    using Card = std::tuple<int, bool, std::string, std::string, std::string, std::string, std::string>;
    std::vector<Card> cards;
    for (const auto& card : result.CardList()) {
        cards.emplace_back(card->ID(), card->IsNew(), card->AwakeningBeforeIconResourceID(),
                           *card->EffectCharacterResourceID(), *card->EffectSerifVoiceResourceID(),
                           *card->EffectCharacterNameResourceID(), *card->EffectSignResourceID());
    }
    // Three cards were drawn and two are shown, in the reply's order. Character and rarity must
    // both match for the extras: 301 finds the name row of character 3 at rarity 2, but that
    // character's voice row is for rarity 3, so its voice stays an empty text. 101 finds both its
    // rows at rarity 4.
    EXPECT_EQ(cards,
              (std::vector<Card>{{301, true, "icon_301", "clear_301", "", "name_3", ""},
                                 {101, false, "icon_101", "still_101", "voice_1_ssr", "name_1", "sign_1"}}));
    EXPECT_EQ(*result.CardList()[1]->EffectSerif(), "ここからが本番だ。");
    EXPECT_EQ(*result.CardList()[1]->EffectCharacterAlphabetNameResourceID(), "ruby_1");
    EXPECT_FALSE(result.CardList()[0]->CardName().has_value());
    EXPECT_EQ(result.CardList()[0]->RarityType(), Data::Card::CardData::Rarity::R);

    // The bonus without an icon row stays, without an icon: the draw is made.
    ASSERT_EQ(result.BonusItemList().size(), 2u);
    EXPECT_EQ(result.BonusItemList()[0]->Quantity(), 3);
    EXPECT_EQ(result.BonusItemList()[0]->ThumbnailResourseID(), "icon_6001");
    EXPECT_EQ(result.BonusItemList()[1]->ThumbnailResourseID(), "");
    EXPECT_TRUE(result.IsSendPresentBox());
    EXPECT_EQ(result.FreeCrystal(), 30);
    EXPECT_EQ(result.PaidCrystal(), 70);

    // The group's buttons again, the ticket without a detail page.
    EXPECT_EQ(Buttons(result.ReplayGachaDataList()),
              (std::vector<Button>{{1001, Payment::Crystal, 300, 1, "pop 1001"},
                                   {1002, Payment::PaidCrystal, 100, 1, ""},
                                   {1003, Payment::Ticket, 1, 1, ""}}));
    // On the top screen this ticket carried its group's page; whoever uses the replay buttons must
    // cope with an empty address.
    EXPECT_EQ(TicketOf(*result.ReplayGachaDataList()[2]).WebURL(), "");
}

TEST_F(GachaApiTest, AMadeDrawIsAnsweredWhenItsReadsAfterwardsFail) {
    server.Reply("/gacha/draw", DRAW);
    // The draw itself still works; only the reads that supply the crystals and the buttons fail.
    // Answering with an error here would look as if no draw had been made, although the player has
    // already paid for it.
    server.ReplyStatus("/info/header", 500);
    server.ReplyStatus("/gacha/list", 500);
    const auto response = Await(api.PlayGacha(1001));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    EXPECT_EQ(response.Data()->CardList().size(), 2u);
    // Here 0 means the balance could not be read, not that it is used up, and the missing buttons
    // likewise come with a success.
    EXPECT_EQ(response.Data()->FreeCrystal(), 0);
    EXPECT_TRUE(response.Data()->ReplayGachaDataList().empty());

    // Now the draw itself is refused and there are no cards to report, so the call fails. The code
    // 11000000 in the body reaches the caller as RetryCode together with RetryMessage.
    server.ReplyStatus("/gacha/draw", 400, R"({"error_code":11000000})");
    const auto refused = Await(api.PlayGacha(1001));
    EXPECT_FALSE(refused.IsSuccess());
    EXPECT_EQ(refused.ErrorCode(), RetryCode);
    EXPECT_EQ(refused.ErrorMessage(), RetryMessage);
}

TEST_F(GachaApiTest, ASelectTicketAnswersTheOneCardChosen) {
    server.Reply(
        "/gacha/drawSelect",
        R"({"card":{"card_id":101,"is_new":1},"item":{"item_id":6002,"quantity":0},"is_overflow":1})");
    const auto response = Await(api.PlayGachaBySelectTicket(6002, 101));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    // Both ids are plain numbers, so swapped arguments would still compile; comparing the body
    // catches that.
    EXPECT_EQ(server.Last("/gacha/drawSelect").body, R"({"item_id":6002,"card_id":101})");
    const auto& result = *response.Data();
    ASSERT_EQ(result.CardList().size(), 1u);
    EXPECT_EQ(result.CardList()[0]->AwakeningBeforeIconResourceID(), "icon_101");
    EXPECT_EQ(*result.CardList()[0]->EffectCharacterResourceID(), "still_101");
    // The owned list already holds 101, yet it is new here: a draw result takes the flag from the
    // reply, while the select ticket's list works it out from the owned cards.
    EXPECT_TRUE(result.CardList()[0]->IsNew());
    EXPECT_TRUE(result.IsSendPresentBox());
    EXPECT_TRUE(result.BonusItemList().empty());
    // The reply has no rewards, hence no bonuses, and unlike an ordinary draw the exchange offers
    // no buttons for another go.
    EXPECT_TRUE(result.ReplayGachaDataList().empty());
    EXPECT_EQ(result.PaidCrystal(), 70);

    // The ticket is spent: a card without pictures is still answered.
    server.Reply(
        "/gacha/drawSelect",
        R"({"card":{"card_id":201,"is_new":0},"item":{"item_id":6002,"quantity":0},"is_overflow":0})");
    const auto bare = Await(api.PlayGachaBySelectTicket(6002, 201));
    ASSERT_TRUE(bare.IsSuccess());
    // Among several drawn cards 201 was left out for want of a picture. Here it is the only card,
    // so it stays with an empty icon and the player still learns what the ticket bought.
    ASSERT_EQ(bare.Data()->CardList().size(), 1u);
    EXPECT_EQ(bare.Data()->CardList()[0]->AwakeningBeforeIconResourceID(), "");
}

// Builds a held ticket, four of item 6001 without expiry. Only the resource code varies, since the
// conversion looks up the icon by it.
std::shared_ptr<const Domain::PossessionItem::IItem> Ticket(std::string code) {
    return Domain::PossessionItem::ItemFactory::Create(
        Domain::Item::ItemId(6001), {}, Domain::Item::Name("ticket"), Domain::Item::Description(""),
        Domain::Item::UseEffect::GachaTicket, Domain::Item::EffectValue(0),
        Domain::PossessionItem::Quantity(4), Domain::Item::ExpirationAt::Unlimited(),
        Domain::ResourceCode(std::move(code)));
}

// Runs without the fixture: the domain objects are made by hand and passed straight to the
// conversion, so a failure here points at GachaExt and not at a reply or a row.
TEST(GachaExtTest, TheButtonFollowsTheGachasKindAndFlags) {
    namespace G = Domain::Gacha;
    // Only the two flags vary. The price of 5 and the 10 draws differ from each other, so swapping
    // them in the conversion would be noticed.
    const auto crystal = [](bool onceADay, bool paidOnly) {
        return G::GachaFactory::CreateCrystalGacha(G::GachaId(1), G::GachaGroupId(2), G::GachaName("g"),
                                                   G::GachaPrice(5), G::GachaNumberOfDraw(10),
                                                   G::GachaQuantityOfStockFactory::CreateUnlimitedQuantit(),
                                                   onceADay, paidOnly, G::PopMessage("pop"));
    };
    // All four combinations of the flags. A once-a-day gacha counts as paid even when paidOnly is
    // false, so plain Crystal remains only when both are off, while the daily button type depends
    // on onceADay alone.
    const struct {
        bool onceADay;
        bool paidOnly;
        Payment payment;
        bool daily;
    } cases[] = {{true, false, Payment::PaidCrystal, true},
                 {true, true, Payment::PaidCrystal, true},
                 {false, true, Payment::PaidCrystal, false},
                 {false, false, Payment::Crystal, false}};
    const std::vector<DB::Resource::ItemImage> images{{"item_t", "icon_t"}};
    for (const auto& c : cases) {
        // Adds the flags to a failure message as digits: 10 is once a day without paid only.
        SCOPED_TRACE(std::to_string(c.onceADay) + std::to_string(c.paidOnly));
        // A crystal gacha is converted with a null group, so it must not need one; the group only
        // matters for the ticket's page below.
        const auto button = GachaExt::Convert(crystal(c.onceADay, c.paidOnly), nullptr, images);
        EXPECT_EQ(button->PaymentType(), c.payment);
        // The cast of a pointer gives null instead of throwing, so it serves as a yes or no test
        // for the daily type.
        EXPECT_EQ(dynamic_cast<const Gacha::OnceOneDayGachaData*>(button.get()) != nullptr, c.daily);
        EXPECT_EQ(button->RequireQuantity(), 5);
        EXPECT_EQ(button->DrawCount(), 10);
    }

    const auto ticketGacha = [](std::string code) {
        return G::GachaFactory::CreateTicketGacha(G::GachaId(7), G::GachaGroupId(12), G::GachaName("t"),
                                                  G::GachaPrice(1), G::GachaNumberOfDraw(1),
                                                  G::GachaQuantityOfStockFactory::CreateUnlimitedQuantit(),
                                                  false, Ticket(std::move(code)), G::PopMessage(""));
    };
    // Group 12 lists gacha 7, and the ticket gacha names group 12 in turn. The 12 comes back at
    // the end of the page address.
    const auto group =
        G::GachaGroupFactory::Create(G::GachaGroupId(12), G::Title("t"), G::Body("b"), G::Category::Normal,
                                     {G::GachaId(7)}, G::StartAt(Platform::DateTime(2019, 1, 1, 0, 0, 0)),
                                     G::EndAt(Platform::DateTime(2019, 12, 1, 0, 0, 0)), G::StepUp(0),
                                     Domain::ResourceCode("c"), Domain::ResourceCode("g"));
    const auto withPage = GachaExt::Convert(ticketGacha("item_t"), group.get(), images);
    const auto& ticket = TicketOf(*withPage);
    EXPECT_EQ(ticket.WebURL(), group->DetailPage().Value());
    EXPECT_TRUE(ticket.WebURL().ends_with("/content/gacha-teikyou/id12"));
    // This is the quantity set in Ticket, not the price of 1 that the gacha asks.
    EXPECT_EQ(ticket.Quantity(), 4);
    EXPECT_EQ(ticket.GachaID(), 7);

    // A ticket button cannot be made without its icon, and item_none matches no image row. A null
    // gacha raises the same exception type, so a caller can handle both in one place.
    EXPECT_THROW(GachaExt::Convert(ticketGacha("item_none"), group.get(), images),
                 Platform::InvalidOperationException);
    EXPECT_THROW(GachaExt::Convert(nullptr, group.get(), images), Platform::InvalidOperationException);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
