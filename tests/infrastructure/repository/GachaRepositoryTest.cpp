#include "infrastructure/repository/GachaRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/gacha/IGachaGroup.h"
#include "domain/system/Datetime.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/master/ItemExt.h"
#include "infrastructure/repository/GachaExt.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Seq.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/GachaSets.h"
#include "tests/support/repository/sets/ItemSets.h"
#include "tests/support/repository/sets/OwnedCardSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::System::Handling::ErrorCode;
namespace Gacha = Domain::Gacha;
using Stocks = Gacha::GachaQuantityOfStockFactory;

constexpr const char* GACHA_LIST = "/gacha/list";
constexpr const char* TICKETS = "/item/list/7";

// "unlimited", or the number left.
std::string Described(const std::shared_ptr<const Gacha::IGachaQuantityOfStock>& stock) {
    if (const auto* limited = dynamic_cast<const Stocks::Limited*>(stock.get())) {
        return std::to_string(limited->Value());
    }
    return dynamic_cast<const Stocks::Unlimited*>(stock.get()) ? "unlimited" : "?";
}

DB::Master::Gacha MasterGacha(std::int32_t limitType, std::int32_t countLimit, std::int32_t currency = 1) {
    DB::Master::Gacha gacha;
    gacha.GachaId = 1;
    gacha.GachaGroupId = 2;
    gacha.LimitType = limitType;
    gacha.CountLimit = countLimit;
    gacha.CurrencyType = currency;
    return gacha;
}

GachaExt::History Drawn(std::int32_t count, Platform::DateTime at) {
    GachaExt::History history;
    history.GachaId = 1;
    history.DrawnCount = count;
    history.LastDrawnAt = at;
    return history;
}

TEST(GachaExtTest, StocksFollowTheLimitTypeAndTheDayOfTheLastDraw) {
    Domain::System::Datetime::Init(Platform::DateTime(2019, 10, 31, 0, 0, 0));
    const Platform::DateTime yesterday(2019, 10, 30, 23, 59, 59);
    const Platform::DateTime today(2019, 10, 31, 0, 0, 0);
    const Platform::DateTime never = Platform::DateTime::MinValue();
    const struct {
        const char* name;
        std::int32_t limitType;
        std::int32_t countLimit;
        GachaExt::History history;
        std::string stock;
        bool onceADay;
    } cases[] = {
        {"daily 3, 2 drawn yesterday", 2, 3, Drawn(2, yesterday), "3", false},
        {"daily 3, 2 drawn today", 2, 3, Drawn(2, today), "1", false},
        {"daily 1, drawn yesterday", 2, 1, Drawn(1, yesterday), "1", true},
        {"daily 1, drawn today", 2, 1, Drawn(1, today), "0", true},
        {"daily, no history", 2, 2, Drawn(0, never), "2", false},
        {"total, no history", 3, 4, Drawn(0, never), "4", false},
        {"total past its limit", 3, 5, Drawn(7, today), "0", false},
        {"count limit 0", 3, 0, Drawn(0, never), "0", false},
        {"no limit at its count", 1, 5, Drawn(5, today), "unlimited", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Described(GachaExt::CalculateStocks(MasterGacha(c.limitType, c.countLimit), c.history)),
                  c.stock);
        EXPECT_EQ(
            GachaExt::Convert(MasterGacha(c.limitType, c.countLimit), c.history, nullptr)->IsOnceOneDay(),
            c.onceADay);
    }
    EXPECT_THROW(GachaExt::CalculateStocks(MasterGacha(4, 1), Drawn(0, never)),
                 Platform::InvalidOperationException);
    EXPECT_THROW(GachaExt::Convert(MasterGacha(1, 1, 4), Drawn(0, never), nullptr),
                 Platform::InvalidOperationException);
    const auto paid = GachaExt::Convert(MasterGacha(1, 0, 2), Drawn(0, never), nullptr);
    EXPECT_TRUE(dynamic_cast<const Gacha::ICrystalGacha&>(*paid).IsPaidOnly());
}

class GachaRepositoryTest : public RepositoryTest {
protected:
    void SetUp() override {
        OpenMaster(MasterFixture()
                       .With(Sets::Fighters())
                       .With(Sets::Items())
                       .With(Sets::ItemDisplayGroups())
                       .With(Sets::Cards())
                       .With(Sets::Gachas()));
        SetGameTime(Platform::DateTime(2019, 10, 31, 12, 0, 0));
    }

    void ReplyLists(const std::string& histories) {
        server.Reply(
            GACHA_LIST,
            R"({"gacha_step_ups":[{"gacha_category_id":20,"current_step_count":2,"current_step_loop_count":0}],)"
            R"("gacha_histories":)" +
                histories + "}");
        server.Reply(TICKETS, R"({"items":[{"item_id":6001,"quantity":2},{"item_id":6001,"quantity":1}]})");
    }

    Gacha::IRepository& repository = GachaRepository::Instance();
};

// Gachas 1001 (no limit, count 5) and 2001 (total 1) are used up, 1002 (daily 3) and 1004 (daily 1)
// were drawn out yesterday.
constexpr const char* HISTORIES =
    R"([{"gacha_id":1001,"drawn_count":5,"last_drawn_at":"2019-10-31 09:00:00"},)"
    R"({"gacha_id":1002,"drawn_count":3,"last_drawn_at":"2019-10-30 22:00:00"},)"
    R"({"gacha_id":1004,"drawn_count":1,"last_drawn_at":"2019-10-30 22:00:00"},)"
    R"({"gacha_id":2001,"drawn_count":1,"last_drawn_at":"2019-10-30 22:00:00"}])";

TEST_F(GachaRepositoryTest, TheDrawableGroupsAreListedByCategorySortWithStocksAndTickets) {
    ReplyLists(HISTORIES);
    const auto fetched = Await(repository.FetchEnables());
    ASSERT_TRUE(fetched.IsSuccess());
    std::vector<std::string> listed;
    for (const auto& info : fetched.AsSuccess()->Result().GachaGroups()) {
        std::string line = std::to_string(info.GachaCategoryId().Value()) + "/" +
                           std::to_string(info.GachaGroup()->Id().Value()) + ":";
        for (const auto& gacha : info.Gachas()) {
            line += " " + std::to_string(gacha->Id().Value()) + "=" + Described(gacha->Stock());
        }
        listed.push_back(line);
    }
    // Category 30 ends at now to the tick; the step-up's first step is drawn out; 40 is of another
    // type and 50 has not begun.
    EXPECT_EQ(listed, (std::vector<std::string>{"20/202: 2002=1", "30/300: 3001=0", "10/100: 1002=3 1003=5",
                                                "10/101: 1004=1"}));

    const auto& groups = fetched.AsSuccess()->Result().GachaGroups();
    const auto& normal = *groups[2].GachaGroup();
    EXPECT_EQ(normal.Title().Value(), "group 100");
    EXPECT_EQ(normal.Body().Value(), "text 100");
    EXPECT_EQ(normal.Category(), Gacha::Category::Normal);
    EXPECT_EQ(groups[0].GachaGroup()->Category(), Gacha::Category::StepUp);
    EXPECT_EQ(groups[0].GachaGroup()->StepUp().Value(), 2);
    EXPECT_EQ(normal.Gachas(), (std::vector<Gacha::GachaId>{Gacha::GachaId(1001), Gacha::GachaId(1002),
                                                            Gacha::GachaId(1003)}));
    EXPECT_EQ(normal.CategoryResourceCode().Value(), "cat_10");
    EXPECT_EQ(normal.GroupResourceCode().Value(), "grp_100");
    EXPECT_EQ(normal.EndAt().Value(), Platform::DateTime(2019, 11, 30, 23, 59, 59));
    const auto& ticketGacha = dynamic_cast<const Gacha::ITicketGacha&>(*groups[2].Gachas()[1]);
    ASSERT_NE(ticketGacha.Ticket(), nullptr);
    EXPECT_EQ(ticketGacha.Ticket()->Quantity().Value(), 3);
    EXPECT_TRUE(dynamic_cast<const Gacha::ICrystalGacha&>(*groups[2].Gachas()[0]).IsPaidOnly());
    EXPECT_TRUE(groups[3].Gachas()[0]->IsOnceOneDay());

    SetGameTime(Platform::DateTime(2019, 10, 31, 12, 0, 0) + Platform::TimeSpan::FromTicks(1));
    const auto later = Await(repository.FetchEnables());
    EXPECT_EQ(later.AsSuccess()->Result().GachaGroups().size(), 3u) << "category 30 has ended";
}

TEST_F(GachaRepositoryTest, TheLowestListedStepOfTheGachasCategoriesIsFound) {
    ReplyLists(HISTORIES);
    const struct {
        int asked;
        std::vector<int> gachas;
    } cases[] = {
        {2001, {2002}},  // its own step is drawn out: the next one
        {2002, {2002}},
        {1004, {1002, 1003}},  // equal steps: the first listed group, whichever holds the gacha
        {1001, {1002, 1003}},  // drawn out itself, its group still listed
        {4001, {}},            // its category is not listed
        {9999, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const auto found = Await(repository.FindGachaGroupByGachaId(Gacha::GachaId(c.asked)));
        ASSERT_TRUE(found.IsSuccess());
        std::vector<int> ids;
        for (const auto& gacha : found.AsSuccess()->Result().Gachas()) {
            ids.push_back(gacha->Id().Value());
        }
        EXPECT_EQ(ids, c.gachas);
    }
}

TEST_F(GachaRepositoryTest, TheGachaListsFailureWinsOverTheTicketLists) {
    server.ReplyStatus(GACHA_LIST, 400, R"({"error_code":20001001})");
    server.Reply(TICKETS, R"({"items":[]})");
    const auto listOnly = Await(repository.FetchEnables()).AsFailure()->ErrorCode();
    ASSERT_NE(listOnly, ErrorCode::E11000000);

    server.ReplyNetworkError(TICKETS);
    EXPECT_EQ(Await(repository.FetchEnables()).AsFailure()->ErrorCode(), listOnly);
    EXPECT_EQ(Await(repository.FindGachaGroupByGachaId(Gacha::GachaId(1001))).AsFailure()->ErrorCode(),
              listOnly);

    server.Reply(GACHA_LIST, R"({"gacha_histories":[]})");
    EXPECT_EQ(Await(repository.FetchEnables()).AsFailure()->ErrorCode(), ErrorCode::E11000000);
}

TEST_F(GachaRepositoryTest, TicketsListGachaTicketsThenSelectTicketsWithOwnedFlags) {
    server.Reply("/card/list",
                 R"({"cards":[{"card_uid":1,"card_id":201,"rank":1,"awakening":0,"limit_break":0,)"
                 R"("card_graphic":0,"is_lock":0,"create_at":"2019-10-01 00:00:00"}]})");
    const auto held = [&](std::int32_t id) {
        return DB::Master::ItemExt::Convert(
            *Platform::Seq::First(*DB::Component::ItemEx::FetchItems(DB::Connection::Master()),
                                  [&](const auto& item) { return item->ItemId == id; }),
            1);
    };
    const auto got = Await(repository.GetTickets({held(6002), held(6003), held(1001), held(6001)}));
    ASSERT_TRUE(got.IsSuccess());
    const auto& tickets = got.AsSuccess()->Result().Tickets();
    ASSERT_EQ(tickets.size(), 3u);
    EXPECT_EQ(tickets[0].GachaId().Value(), 1003);
    EXPECT_EQ(tickets[1].GachaId().Value(), 3001);
    EXPECT_FALSE(tickets[0].Cards().has_value());
    EXPECT_EQ(tickets[2].Item()->Id().Value(), 6002);
    EXPECT_EQ(tickets[2].GachaId().Value(), 0);
    ASSERT_TRUE(tickets[2].Cards().has_value());
    std::vector<std::pair<int, bool>> cards;
    for (const auto& [card, owned] : *tickets[2].Cards()) {
        cards.emplace_back(card->Id().Value(), owned);
    }
    EXPECT_EQ(cards, (std::vector<std::pair<int, bool>>{{101, false}, {201, true}, {301, false}}));
}

TEST_F(GachaRepositoryTest, ADrawKeepsReplyOrderAndLeavesOutWhatTheMasterDataLacks) {
    server.Reply(
        "/gacha/draw",
        R"({"cards":[{"card_id":301,"is_new":1},{"card_id":999,"is_new":1},{"card_id":101,"is_new":0},)"
        R"({"card_id":301,"is_new":0}],"rewards":[{"reward_type":1,"reward_id":1001,"reward_quantity":3},)"
        R"({"reward_type":1,"reward_id":7777,"reward_quantity":1}],"is_overflow":1})");
    const auto drawn = Await(repository.Draw(Gacha::GachaId(1001)));
    ASSERT_TRUE(drawn.IsSuccess());
    EXPECT_EQ(server.Last("/gacha/draw").body, R"({"gacha_id":1001})");
    const auto& result = drawn.AsSuccess()->Result();
    std::vector<std::pair<int, bool>> cards;
    for (const auto& card : result.Cards()) {
        cards.emplace_back(card.Card()->Id().Value(), card.IsNew());
    }
    EXPECT_EQ(cards, (std::vector<std::pair<int, bool>>{{301, true}, {101, false}, {301, false}}));
    ASSERT_EQ(result.Rewards().size(), 1u);
    EXPECT_EQ(result.Rewards()[0]->Id().Value(), 1001);
    EXPECT_EQ(result.Rewards()[0]->Quantity().Value(), 3);
    EXPECT_TRUE(result.IsOverflow());

    server.Reply("/gacha/draw",
                 R"({"cards":[],"rewards":[{"reward_type":1,"reward_id":1001,"reward_quantity":-1}]})");
    EXPECT_NE(AwaitFault(repository.Draw(Gacha::GachaId(1001))), nullptr);
}

TEST_F(GachaRepositoryTest, ASelectDrawAnswersTheChosenCardAndFaultsOnAnUnknownOne) {
    server.ReplyOnce(
        "/gacha/drawSelect",
        R"({"card":{"card_id":201,"is_new":1},"item":{"item_id":6002,"quantity":0},"is_overflow":0})");
    const auto drawn =
        Await(repository.PlaySelectTicket(Domain::Item::ItemId(6002), Domain::Card::CardId(201)));
    ASSERT_TRUE(drawn.IsSuccess());
    EXPECT_EQ(server.Last("/gacha/drawSelect").body, R"({"item_id":6002,"card_id":201})");
    EXPECT_EQ(drawn.AsSuccess()->Result().Card()->Id().Value(), 201);
    EXPECT_TRUE(drawn.AsSuccess()->Result().IsNew());
    EXPECT_FALSE(drawn.AsSuccess()->Result().IsOverFlow());

    server.ReplyOnce("/gacha/drawSelect", R"({"card":{"card_id":999,"is_new":1},"is_overflow":1})");
    EXPECT_NE(AwaitFault(repository.PlaySelectTicket(Domain::Item::ItemId(6002), Domain::Card::CardId(999))),
              nullptr);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
