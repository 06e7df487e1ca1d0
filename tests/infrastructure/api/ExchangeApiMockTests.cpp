/*
 * Checks the mock exchange facade on a headless engine, where time passes only as the tests run
 * frames. Calls have an order: GetExchangeListInfo builds the state, GetExchangeItemListInfo opens
 * one exchange, and only then can ExchangeItem pay from that exchange's balance. Exchanges 2 and 3
 * share one balance while exchange 1 has its own. A refused exchange is a failed response, whereas
 * a call out of order or with an unknown id faults the task.
 */
#include "infrastructure/api/ExchangeApiMock.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "domain/system/Datetime.h"
#include "platform/engine/HeadlessHost.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Exchange = Data::Exchange;
using Limit = Exchange::ExchangeItemData::Limit;

class ExchangeApiMockTest : public ::testing::Test {
protected:
    ExchangeApiMockTest() {
        Domain::System::Datetime::Init(start);
        host.BootEmptyScene();
    }

    // The answer, after the frames of its one-second wait.
    template <class T>
    T Answer(Platform::Task<T> task) {
        // Checked before any frame has run, so an answer given at once is caught. The limit of 120
        // frames ends the wait for a task that never completes.
        EXPECT_FALSE(task.IsCompleted()) << "answered before its wait";
        host.RunUntilCompleted(task, 120);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.Result();
    }

    // Makes no claim about timing, so a call that faults at once counts as well as one that faults
    // after a wait.
    template <class T>
    bool Faults(Platform::Task<T> task) {
        host.RunUntilCompleted(task, 120);
        return task.IsFaulted();
    }

    // (balance, quantity, stock) of an item after exchanging it.
    std::tuple<int, int, int> Exchanged(int itemId, int quantity) {
        const auto response = Answer(api.ExchangeItem(itemId, quantity));
        EXPECT_TRUE(response.IsSuccess()) << response.ErrorMessage().value_or("");
        // A failed response has no data to read, so the helper leaves with (0, 0, 0) after
        // recording the failure.
        if (!response.IsSuccess()) {
            return {};
        }
        EXPECT_EQ(response.Data()->CautionType(), Exchange::ResultData::Caution::SendToItemBox);
        // Item ids start at 1 and follow the list order: item 6 is at index 5.
        const auto& item = *response.Data()->ItemList()[itemId - 1];
        return {response.Data()->Point(), item.Quantity(), item.Stock()};
    }

    // Reading a balance also opens that exchange, so a later ExchangeItem goes to it.
    int Balance(int exchangeId) { return Answer(api.GetExchangeItemListInfo(exchangeId)).Data()->Point(); }

    // These are built before the constructor body uses them, and the facade is destroyed before
    // the host whose frames drive its waits.
    const Platform::DateTime start{2019, 11, 30, 18, 0, 0};
    Platform::Engine::HeadlessHost host;
    ExchangeApiMock api;
};

TEST_F(ExchangeApiMockTest, TheListIsBuiltOnceOnTheGameClock) {
    const auto response = Answer(api.GetExchangeListInfo());
    ASSERT_TRUE(response.IsSuccess());
    const auto& info = *response.Data();
    // The game clock runs on from start; the dates are read once, when the list is built.
    const auto built = info.ExchangeList()[1]->ExchangeStartDate();
    EXPECT_LT(built - start, Platform::TimeSpan::FromSeconds(1));
    using Row = std::tuple<int, bool, std::string, Platform::TimeSpan, Platform::TimeSpan,
                           Exchange::ExchangeData::ConsumePoint>;
    std::vector<Row> rows;
    for (const auto& exchange : info.ExchangeList()) {
        rows.emplace_back(exchange->ID(), exchange->IsEvent(), exchange->Name(),
                          exchange->ExchangeStartDate() - built, exchange->ExchangeEndDate() - built,
                          exchange->ConsumePointType());
    }
    using Point = Exchange::ExchangeData::ConsumePoint;
    // Exchange 1 has the minimum date at both ends. Dates are compared as offsets from the build
    // moment, since that moment is not known exactly.
    const auto earliest = Platform::DateTime::MinValue() - built;
    // The first month adds 30 days and the next 31, hence 30 and 61 below.
    const auto days = [](int n) { return Platform::TimeSpan::FromDays(n); };
    // Calendar months: 30 November to 30 December and to 30 January.
    EXPECT_EQ(rows, (std::vector<Row>{
                        {1, false, "アイテム交換所", earliest, earliest, Point::FightStar},
                        {2, true, "イベントその１交換所", days(0), days(30), Point::EventPoint},
                        {3, true, "イベント名が少し長いタイプの交換所", days(0), days(61), Point::EventPoint},
                    }));
    EXPECT_EQ(info.ExchangeList()[1]->Descript(),
              "イベントその１交換所の説明文１\nイベントその１交換所の説明文２");
    EXPECT_EQ(info.CharacterName(), "キャラ名");
    EXPECT_EQ(info.CharacterSpeechList().size(), 4u);
    EXPECT_EQ(info.CharacterSpeechList()[3], "キャラクターセリフ４");

    // The clock jumps by months, yet the dates stay: the second call answers the list already
    // built.
    Domain::System::Datetime::Init(Platform::DateTime(2020, 3, 1, 0, 0, 0));
    const auto again = Answer(api.GetExchangeListInfo());
    EXPECT_EQ(again.Data()->ExchangeList()[1]->ExchangeStartDate(), built);
    EXPECT_EQ(again.Data()->ExchangeList()[2]->ExchangeEndDate(), built + days(61));
}

TEST_F(ExchangeApiMockTest, ItemsCarryTheirPricesLimitsAndTheExchangesBalance) {
    Answer(api.GetExchangeListInfo());
    const auto fightStars = Answer(api.GetExchangeItemListInfo(1));
    ASSERT_TRUE(fightStars.IsSuccess());
    EXPECT_EQ(fightStars.Data()->Point(), 15000);
    const auto& items = fightStars.Data()->ItemList();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[11]->Name(), "交換所アイテムその１２");
    EXPECT_EQ(items[4]->Quantity(), 5);
    EXPECT_EQ(items[4]->Price(), 2000);
    EXPECT_EQ(items[8]->LimitType(), Limit::Once);
    // Stock 0 has to be read with the limit type: here it means sold out, while for an item with
    // Limit::None it says nothing.
    EXPECT_EQ(items[8]->Stock(), 0);
    EXPECT_EQ(items[0]->LimitType(), Limit::None);

    const auto events = Answer(api.GetExchangeItemListInfo(3));
    EXPECT_EQ(events.Data()->Point(), 15050);
    EXPECT_EQ(events.Data()->ItemList()[8]->ThumbnailResourseID(), "item_icon_0000005");
}

TEST_F(ExchangeApiMockTest, ExchangesPayFromTheSharedBalanceAndUseUpLimitedStock) {
    Answer(api.GetExchangeListInfo());
    // Opens exchange 2 and keeps the answer for comparison. From 15050 points, item 1 takes 8000
    // and leaves 7050; three of item 6 then take 150 and leave 6900.
    const auto before = Answer(api.GetExchangeItemListInfo(2));
    // Item 1: 10 per exchange for 8000, five exchanges left.
    EXPECT_EQ(Exchanged(1, 1), std::make_tuple(7050, 10, 4));
    EXPECT_EQ(before.Data()->ItemList()[0]->Stock(), 5) << "an answer handed out is a snapshot";
    // An unlimited item keeps stock 0.
    EXPECT_EQ(Exchanged(6, 3), std::make_tuple(6900, 100, 0));
    // The event points are shared by both event exchanges, the fight stars are not.
    EXPECT_EQ(Balance(3), 6900);
    EXPECT_EQ(Balance(1), 15000);

    // Asking for the list again must not reset stock or points.
    Answer(api.GetExchangeListInfo());
    const auto reopened = Answer(api.GetExchangeItemListInfo(2));
    EXPECT_EQ(reopened.Data()->ItemList()[0]->Stock(), 4);
    EXPECT_EQ(reopened.Data()->Point(), 6900);
}

TEST_F(ExchangeApiMockTest, WhatTheBalanceOrStockCannotPayIsRefusedAndChangesNothing) {
    Answer(api.GetExchangeListInfo());
    Answer(api.GetExchangeItemListInfo(2));
    // Each case breaks a rule of exchange 2: 2 x 8000 is more than 15050, item 2 has one left,
    // item 3 has none. A count of 0 would buy nothing, and a negative one would add points instead
    // of taking them.
    const struct {
        const char* name;
        int item;
        int quantity;
    } refused[] = {
        {"16000 of 15050 points", 1, 2}, {"past the stock", 2, 2},    {"a limited item sold out", 3, 1},
        {"no exchange", 5, 0},           {"a negative count", 5, -3},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // Answer requires a task that completes normally, so a refusal must not fault.
        const auto response = Answer(api.ExchangeItem(c.item, c.quantity));
        EXPECT_FALSE(response.IsSuccess());
        EXPECT_EQ(response.ErrorCode(), 99999999);
        EXPECT_TRUE(response.ErrorMessage().has_value());
    }
    const auto unchanged = Answer(api.GetExchangeItemListInfo(2));
    EXPECT_EQ(unchanged.Data()->Point(), 15050);
    EXPECT_EQ(unchanged.Data()->ItemList()[0]->Stock(), 5);
    EXPECT_EQ(unchanged.Data()->ItemList()[1]->Stock(), 1);

    // Exactly the balance leaves 0, never less.
    EXPECT_EQ(Exchanged(11, 1), std::make_tuple(0, 1, 0));
    EXPECT_FALSE(Answer(api.ExchangeItem(7, 1)).IsSuccess());
    EXPECT_EQ(Balance(2), 0);
}

TEST_F(ExchangeApiMockTest, CallsOutOfOrderFaultAndLeaveTheStateAlone) {
    EXPECT_TRUE(Faults(api.GetExchangeItemListInfo(1)));
    EXPECT_TRUE(Faults(api.ExchangeItem(1, 1)));
    Answer(api.GetExchangeListInfo());
    EXPECT_TRUE(Faults(api.ExchangeItem(1, 1))) << "no exchange opened yet";
    Answer(api.GetExchangeItemListInfo(1));
    // The exchange has 12 items, so 13 is the first id past the end.
    EXPECT_TRUE(Faults(api.ExchangeItem(13, 1)));
    EXPECT_TRUE(Faults(api.GetExchangeItemListInfo(4)));
    EXPECT_TRUE(Faults(api.ExchangeItem(1, 1))) << "the unknown exchange closed the open one";
    // Opens exchange 1 again; the full balance shows that no faulted call was charged.
    EXPECT_EQ(Balance(1), 15000);
}

TEST_F(ExchangeApiMockTest, TheStateChangesAtTheCallAndTheAnswerComesASecondLater) {
    Answer(api.GetExchangeListInfo());
    Answer(api.GetExchangeItemListInfo(1));
    // Both calls are made before a frame runs. The second already pays from the 14999 the first
    // one left, and each answer keeps the balance of its own call.
    auto first = api.ExchangeItem(6, 1);
    auto second = api.ExchangeItem(6, 1);
    const int frames = host.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 120);
    EXPECT_GE(frames * host.FrameSeconds(), 1.0);
    EXPECT_EQ(first.Result().Data()->Point(), 14999);
    EXPECT_EQ(second.Result().Data()->Point(), 14998);

    // Scaled game time: a paused game holds the answer back.
    host.Loop().SetTimeScale(0.0F);
    auto paused = api.GetExchangeItemListInfo(1);
    host.Step(60);
    EXPECT_FALSE(paused.IsCompleted());
    // The scale must be back before the wait, as no game time passes at 0.
    host.Loop().SetTimeScale(1.0F);
    host.RunUntilCompleted(paused, 120);
    EXPECT_TRUE(paused.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
