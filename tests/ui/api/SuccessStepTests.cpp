/*
 * Drives adapter calls whose facades answer a scripted success, then compares the updates recorded
 * by the fake player sink with an exact list. Each case is a row in one table: it scripts one
 * facade operation, makes the matching adapter call and names the updates expected from it. The
 * figures travel from the reply through the adapter's success step to the sink, so the numbers
 * within a reply are chosen to differ wherever a swap or a wrong field has to show. A single test
 * walks the table with fresh fakes for each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/card/PriceData.h"
#include "infrastructure/data/card/SellPriceData.h"
#include "infrastructure/data/card/SellResultData.h"
#include "infrastructure/data/card/StrengtheningInfoData.h"
#include "infrastructure/data/card/StrengtheningResultData.h"
#include "infrastructure/data/exchange/ResultData.h"
#include "infrastructure/data/gacha/ResultData.h"
#include "infrastructure/data/item/CrystalData.h"
#include "infrastructure/data/item/PointRecoveryItemInfoData.h"
#include "infrastructure/data/presentbox/ResultData.h"
#include "infrastructure/data/user/HeaderData.h"
#include "infrastructure/data/user/RecoveryResultData.h"
#include "infrastructure/data/user/StatusData.h"
#include "infrastructure/response/Response.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/FakeFacades.h"
#include "ui/api/GameApiManager.h"

// What each successful reply leaves with the player manager: the eleven that report crystals or
// fight stars, in their order, and a few that report figures yet must leave the player alone.
namespace VRDA::UI::Api {
namespace {

namespace Data = Infrastructure::Data;
using Infrastructure::Response::Response;
using Tests::Support::MainThread;
using Tests::Support::UI::FakeApiLinks;
using Tests::Support::UI::FakeFacades;
using Tests::Support::UI::FakePlayerSink;
using Update = FakePlayerSink::Update;

// Wraps a newly made immutable T in a successful response. T must be named by the caller, as it
// cannot be deduced from the arguments. A bare {} cannot pass through the forwarded arguments
// either, which is why callers spell out the type of each empty list.
template <class T, class... Args>
Response<Data::Shared<T>> Ok(Args&&... args) {
    return Response<Data::Shared<T>>::Success(std::make_shared<const T>(std::forward<Args>(args)...));
}

// The two prices differ in every figure, so a step that reads the wrong one is caught: Sell must
// report 1200 from the second, not 900 from the first.
Data::Shared<Data::Card::SellPriceData> SalePrice() {
    return std::make_shared<const Data::Card::SellPriceData>(
        std::make_shared<const Data::Card::PriceData>(900, 1, 2),
        std::make_shared<const Data::Card::PriceData>(1200, 3, 4));
}

// Shared by the TP and FP item cases. Only the 5 and 6 of the crystal data are expected at the
// player; the closing 10 must not turn up there.
Response<Data::Shared<Data::Item::PointRecoveryItemInfoData>> RecoveryItems() {
    return Ok<Data::Item::PointRecoveryItemInfoData>(
        Data::List<Data::Item::PointRecoveryItemData>{},
        std::make_shared<const Data::Item::CrystalData>("crystal", "text", 5, 6, "icon"), 10);
}

// Shared by both ways of drawing: 30 and 40 arrive as Crystal(30, 40), in the order given here.
Response<Data::Shared<Data::Gacha::ResultData>> Drawn() {
    return Ok<Data::Gacha::ResultData>(30, 40, Data::List<Data::Gacha::GachaCardData>{}, false,
                                       Data::List<Data::Item::ItemData>{},
                                       Data::List<Data::Gacha::GachaData>{});
}

// One row of the table. The callable gets its fakes and manager as arguments and captures nothing,
// so rows share no state.
struct StepCase {
    // Used only as a trace label, not as a gtest name, so it may contain spaces.
    const char* name;
    // Scripts the facade's success and calls the adapter; answers whether the call succeeded.
    std::function<bool(FakeFacades&, GameApiManager&)> call;
    // Compared as a whole, including order; an empty list means the player must receive no update
    // at all.
    std::vector<Update> expected;
};

// The task has to be finished by the time the call returns, since nothing here waits for it. The
// result is read only after completion is confirmed, so a pending or faulted task simply counts as
// a failure.
template <class R>
bool Succeeded(const Platform::Task<R>& task) {
    return task.IsCompletedSuccessfully() && task.Result().IsSuccess();
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<StepCase>& Cases() {
    static const std::vector<StepCase> cases = {
        {"GetPlayerStatus",
         [](FakeFacades& f, GameApiManager& api) {
             // The last two figures change places on the way: 50, 100 in the header becomes
             // Crystal(100, 50). The 7 follows as fight stars, after the crystals, and the 12 is
             // not reported.
             auto header = std::make_shared<const Data::User::HeaderData>(12, nullptr, nullptr, 7, 50, 100);
             f.User().OnGetPlayerStatus.Answer(Ok<Data::User::StatusData>(header, nullptr));
             return Succeeded(api.UserApi().GetPlayerStatus());
         },
         {FakePlayerSink::Crystal(100, 50), FakePlayerSink::FightStars(7)}},
        {"RecoveryTpByCrystal",
         [](FakeFacades& f, GameApiManager& api) {
             // Here too the pair is turned round, 20, 10 giving Crystal(10, 20), while the 1 and 2
             // before it stay out of the update.
             f.User().OnRecoveryTpByCrystal.Answer(
                 Ok<Data::User::RecoveryByCrystalResultData>(nullptr, 1, 2, 20, 10));
             return Succeeded(api.UserApi().RecoveryTpByCrystal());
         },
         {FakePlayerSink::Crystal(10, 20)}},
        {"RecoveryFpByCrystal",
         [](FakeFacades& f, GameApiManager& api) {
             // Figures other than those of the TP case, so an answer taken from the wrong recovery
             // would not match.
             f.User().OnRecoveryFpByCrystal.Answer(
                 Ok<Data::User::RecoveryByCrystalResultData>(nullptr, 1, 2, 22, 11));
             return Succeeded(api.UserApi().RecoveryFpByCrystal());
         },
         {FakePlayerSink::Crystal(11, 22)}},
        {"GetCardStrengtheningInfoData",
         [](FakeFacades& f, GameApiManager& api) {
             // The list of parameters may be empty; the 300 is still reported as fight stars.
             f.Card().OnGetCardStrengtheningInfoData.Answer(Ok<Data::Card::StrengtheningInfoData>(
                 Data::List<Data::Card::StrengtheningInfoData::ParameterData>{}, 300));
             return Succeeded(api.CardApi().GetCardStrengtheningInfoData(8));
         },
         {FakePlayerSink::FightStars(300)}},
        {"Strengthening",
         [](FakeFacades& f, GameApiManager& api) {
             // The null data in front of the 250 must not stop the fight stars from being
             // reported.
             f.Card().OnStrengthening.Answer(
                 Ok<Data::Card::StrengtheningResultData>(nullptr, nullptr, "voice", 250));
             return Succeeded(api.CardApi().Strengthening(8, 2));
         },
         {FakePlayerSink::FightStars(250)}},
        {"Sell uses the after-sale fight stars",
         [](FakeFacades& f, GameApiManager& api) {
             // The sale reply nests its prices one level down; the fight stars come from the
             // second price of SalePrice, 1200.
             f.Card().OnSell.Answer(
                 Ok<Data::Card::SellResultData>(Data::List<Data::Card::CardData>{}, SalePrice(), false));
             return Succeeded(api.CardApi().Sell({1, 2}));
         },
         {FakePlayerSink::FightStars(1200)}},
        {"PlayGacha",
         [](FakeFacades& f, GameApiManager& api) {
             f.Gacha().OnPlayGacha.Answer(Drawn());
             return Succeeded(api.GachaApi().PlayGacha(3));
         },
         {FakePlayerSink::Crystal(30, 40)}},
        {"PlayGachaBySelectTicket",
         [](FakeFacades& f, GameApiManager& api) {
             f.Gacha().OnPlayGachaBySelectTicket.Answer(Drawn());
             return Succeeded(api.GachaApi().PlayGachaBySelectTicket(3, 4));
         },
         {FakePlayerSink::Crystal(30, 40)}},
        {"GetTpRecoveryItemInfo",
         [](FakeFacades& f, GameApiManager& api) {
             f.Item().OnGetTpRecoveryItemInfo.Answer(RecoveryItems());
             return Succeeded(api.ItemApi().GetTpRecoveryItemInfo());
         },
         {FakePlayerSink::Crystal(5, 6)}},
        {"GetFpRecoveryItemInfo",
         [](FakeFacades& f, GameApiManager& api) {
             f.Item().OnGetFpRecoveryItemInfo.Answer(RecoveryItems());
             return Succeeded(api.ItemApi().GetFpRecoveryItemInfo());
         },
         {FakePlayerSink::Crystal(5, 6)}},
        {"RecievePresent",
         [](FakeFacades& f, GameApiManager& api) {
             // Of the figures 1, 2, 3, 0 the first two become the crystals, unswapped this time,
             // and the 3 becomes the fight stars, reported second.
             f.PresentBox().OnRecievePresent.Answer(Ok<Data::PresentBox::ResultData>(
                 std::vector<Data::PresentBox::ResultData::RecievedItem>{},
                 Data::List<Data::PresentBox::PresentData>{}, Data::List<Data::PresentBox::HistoryData>{},
                 false, false, 1, 2, 3, 0, std::vector<Data::Mypage::CautionData::Caution>{}));
             return Succeeded(api.PresentBoxApi().RecievePresent({9}));
         },
         {FakePlayerSink::Crystal(1, 2), FakePlayerSink::FightStars(3)}},
        {"GetSellPrice changes nothing",
         [](FakeFacades& f, GameApiManager& api) {
             // The very prices the Sell case reports from, but asking for a price sells nothing,
             // so no update may follow. SalePrice already returns a shared pointer, hence Success
             // is called directly instead of through Ok.
             f.Card().OnGetSellPrice.Answer(
                 Response<Data::Shared<Data::Card::SellPriceData>>::Success(SalePrice()));
             return Succeeded(api.CardApi().GetSellPrice({1, 2}));
         },
         {}},
        {"ExchangeItem changes nothing",
         [](FakeFacades& f, GameApiManager& api) {
             // The 500 in this reply is a figure the player manager must not be given.
             f.Exchange().OnExchangeItem.Answer(
                 Ok<Data::Exchange::ResultData>(Data::List<Data::Exchange::ExchangeItemData>{}, 500,
                                                Data::Exchange::ResultData::Caution::None));
             return Succeeded(api.ExchangeApi().ExchangeItem(1, 2));
         },
         {}},
        {"RecoveryTpByItem changes nothing",
         [](FakeFacades& f, GameApiManager& api) {
             // Unlike recovery by crystal, recovery by item leaves the player's crystals
             // untouched; the 1 and 2 are not passed on.
             f.User().OnRecoveryTpByItem.Answer(
                 Ok<Data::User::RecoveryByItemResultData>(nullptr, 1, 2, nullptr));
             return Succeeded(api.UserApi().RecoveryTpByItem(6));
         },
         {}},
        {"RecoveryFpByItem changes nothing",
         [](FakeFacades& f, GameApiManager& api) {
             f.User().OnRecoveryFpByItem.Answer(
                 Ok<Data::User::RecoveryByItemResultData>(nullptr, 1, 2, nullptr));
             return Succeeded(api.UserApi().RecoveryFpByItem(6));
         },
         {}},
    };
    return cases;
}

TEST(SuccessStepTest, EachReplyLeavesItsFiguresWithThePlayerInOrder) {
    for (const StepCase& each : Cases()) {
        SCOPED_TRACE(each.name);
        // Everything is made anew for each row, so updates left by one case cannot satisfy or
        // spoil the next. The manager is declared last and therefore destroyed first, while the
        // fakes it calls still exist.
        MainThread main;
        FakeFacades facades;
        FakeApiLinks links;
        GameApiManager api;
        EXPECT_TRUE(each.call(facades, api));
        // Equality of the two lists also fails on a surplus or repeated update, not just on a
        // missing one.
        EXPECT_EQ(links.Player().Updates(), each.expected);
        // A success must not touch the error handling of the policy either.
        EXPECT_EQ(links.Policy().OnProcError.CallCount(), 0u);
    }
}

}  // namespace
}  // namespace VRDA::UI::Api
