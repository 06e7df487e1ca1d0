/*
 * Tests the shop repository in two settings. ShopRepositoryTest scripts server replies over a
 * master database and covers the product list, the card capacity extension, age registration and
 * the parsing of a grant text. ShopPurchaseTest drives a store purchase on a frame loop with a
 * fake store and a hand-moved clock, so a test decides when the store is ready, when callbacks
 * arrive and how much time passes. Expected problems such as a cancelled purchase are failure
 * results, while unusable data faults the task.
 */
#include "infrastructure/repository/ShopRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "domain/reward/Reward.h"
#include "domain/system/handling/ErrorCode.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/support/repository/FakeStorePurchase.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/ShopSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::System::Handling::ErrorCode;
namespace Shop = Domain::Shop;

constexpr const char* AGE = "/user/ageConfirm";
constexpr const char* ITEMS = "/shop/product/items";
constexpr const char* CAPACITY = "/user/cardCapacity";
constexpr const char* EXTEND = "/shop/cardCapacity/extend";

// The id is sent as a JSON string, which lets tests try forms such as " 3 " or "+2". The platform
// id is a dummy that must not turn up in a result: the ordering test expects "google.2" from the
// master instead.
std::string Listed(const std::string& id, bool available = true) {
    return R"({"productId":")" + id + R"(","platformProductId":"ignored","isAvailableToThisPlayer":)" +
           (available ? "true" : "false") + R"(,"info":null})";
}

std::string ProductList(const std::vector<std::string>& rows) {
    std::string joined;
    for (const auto& row : rows) {
        // The comma goes in front of a row once something has been joined, so rows a and b give
        // "a,b" and a single row has no comma.
        joined += (joined.empty() ? "" : ",") + row;
    }
    return R"({"productInfos":[)" + joined + "]}";
}

class ShopRepositoryTest : public RepositoryTest {
protected:
    void SetUp() override { OpenMaster({Sets::ShopProducts(), Sets::CardCapacityExtension()}); }

    Shop::IRepository& repository = ShopRepository::Instance();
};

TEST_F(ShopRepositoryTest, AnAgeNotConfirmedListsNothingAndAsksForNoProducts) {
    server.Reply(AGE, R"({"is_age_confirmed":0})");
    const auto fetched = Await(repository.FetchAllProducts());
    ASSERT_TRUE(fetched.IsSuccess());
    // An unconfirmed age is a successful answer with the flag off and an empty list, not a
    // failure.
    EXPECT_FALSE(fetched.AsSuccess()->Result().IsRegestedAge());
    EXPECT_TRUE(fetched.AsSuccess()->Result().Products().empty());
    // One request in total proves that the age check stops the call before the product endpoint is
    // asked.
    EXPECT_EQ(server.Count(), 1u);
    EXPECT_EQ(server.Count(ITEMS), 0u);

    server.ReplyNetworkError(AGE);
    const auto failed = Await(repository.FetchAllProducts());
    ASSERT_FALSE(failed.IsSuccess());
    EXPECT_EQ(failed.AsFailure()->ErrorCode(), ErrorCode::E11000000);
    EXPECT_EQ(server.Count(ITEMS), 0u);
}

TEST_F(ShopRepositoryTest, ListedProductsJoinTheMasterRowsOrderedBySequenceKeepingTheListOrder) {
    server.Reply(AGE, R"({"is_age_confirmed":1})");
    // The ids are parsed leniently: surrounding spaces and a plus sign are accepted. The list
    // order 3, 1, 99, 2 differs from both id and sequence order, so the expected 2, 3, 1 needs a
    // stable sort by sequence.
    server.Reply(ITEMS, ProductList({Listed(" 3 "), Listed("1", false), Listed("99"), Listed("+2")}));
    const auto fetched = Await(repository.FetchAllProducts());
    ASSERT_TRUE(fetched.IsSuccess());
    const auto& result = fetched.AsSuccess()->Result();
    EXPECT_TRUE(result.IsRegestedAge());
    std::vector<int> ids;
    for (const auto& product : result.Products()) {
        ids.push_back(product->Id().Value());
    }
    // 2 has sequence 1; 3 and 1 share sequence 2 and stay in the list's order; 99 is not in the master.
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 1}));

    const Shop::IProduct& special = *result.Products()[0];
    EXPECT_EQ(special.PlatformProductId().Value(), "google.2");
    EXPECT_EQ(special.Price().Value(), 490);
    EXPECT_EQ(special.PaidQuantity().Value(), 250);
    EXPECT_EQ(special.FreeQuantity().Value(), 50);
    EXPECT_EQ(special.SpecialMention().Value(), "おまけ\n50個");
    EXPECT_EQ(special.StartAt().Value(), Platform::DateTime(2019, 10, 1, 0, 0, 0));
    EXPECT_EQ(special.EndAt().Value(), Platform::DateTime(2019, 11, 30, 23, 59, 59));
    EXPECT_EQ(special.Seq().Value(), 1);
    EXPECT_EQ(special.ResourceCode().Value(), "shop_2");
    EXPECT_TRUE(special.IsSpecial());
    // Stock reflects the availability sent by the server: product 2 was listed as available and
    // has 1, while product 1 was listed with false and has 0.
    EXPECT_EQ(special.Stock().Value(), 1);
    EXPECT_FALSE(result.Products()[1]->IsSpecial());
    EXPECT_EQ(result.Products()[2]->Stock().Value(), 0) << "not available to this player";
    EXPECT_EQ(server.Last(ITEMS).method, Platform::Net::HttpMethod::Get);
}

TEST_F(ShopRepositoryTest, AListedIdThatIsNoNumberFaultsTheList) {
    server.Reply(AGE, R"({"is_age_confirmed":1})");
    for (const std::string& id :
         {std::string("x1"), std::string(""), std::string("1.5"), std::string("99999999999")}) {
        // A valid row precedes the bad one, so the fault shows that the list is not cut down to
        // its good rows. 99999999999 is all digits but does not fit a 32-bit integer.
        server.ReplyOnce(ITEMS, ProductList({Listed("1"), Listed(id)}));
        EXPECT_NE(AwaitFault(repository.FetchAllProducts()), nullptr) << "\"" << id << "\"";
    }
}

TEST_F(ShopRepositoryTest, TheExtensionStockIsTheLimitLessTheExtensionsBoughtAndNeverNegative) {
    const struct {
        int capacity;
        int stock;
    } cases[] = {{100, 20}, {130, 14}, {134, 14}, {98, 20}, {195, 1}, {200, 0}, {210, 0}, {1000, 0}};
    // The numbers fit a base of 100, a unit of 5 and a limit of 20 extensions. Capacity 130 means
    // 30 / 5 = 6 bought and 14 left; 134 gives the same, since a part of a unit does not count. 98
    // lies below the base and still gives 20, not more, and 210 would give -2 but is held at 0.
    for (const auto& c : cases) {
        server.ReplyOnce(CAPACITY, R"({"card_capacity":)" + std::to_string(c.capacity) + "}");
        const auto read = Await(repository.GetCardCapacityProduct());
        ASSERT_TRUE(read.IsSuccess()) << c.capacity;
        const auto& product = *read.AsSuccess()->Result();
        EXPECT_EQ(product.Stock().Value(), c.stock) << c.capacity;
        // The reply holds nothing but the capacity, so price and unit have to come from the master
        // rows.
        EXPECT_EQ(product.Price().Value(), 50);
        EXPECT_EQ(product.AddCapacityQuantity().Value(), 5);
        EXPECT_EQ(product.CurrentCapacityQuantity().Value(), c.capacity);
    }
}

TEST_F(ShopRepositoryTest, AnExtensionAnswersTheBalanceAndTheExtensionAfterIt) {
    server.Reply(EXTEND, R"({"card_capacity":110,"crystal":{"free":3,"paid":7}})");
    const auto bought = Await(repository.PurchaseCardCapacity(2));
    ASSERT_TRUE(bought.IsSuccess());
    // The quantity counts extensions, not card places: 2 is sent, and with 5 places per extension
    // the capacity of 110 in the reply is two steps above 100.
    EXPECT_EQ(server.Last(EXTEND).body, R"({"unit_quantity":2})");
    const auto& result = bought.AsSuccess()->Result();
    EXPECT_EQ(result.Crystal()->PaidQuantity().Value(), 7);
    EXPECT_EQ(result.Crystal()->FreeQuantity().Value(), 3);
    // Worked out from the capacity in the purchase reply, 20 - 2 = 18; no reply for the capacity
    // endpoint is scripted here.
    EXPECT_EQ(result.CardCapacityProduct()->Stock().Value(), 18);
    EXPECT_EQ(result.CardCapacityProduct()->CurrentCapacityQuantity().Value(), 110);

    // A balance below 0 is out of the currency's range.
    server.Reply(EXTEND, R"({"card_capacity":110,"crystal":{"free":-1,"paid":7}})");
    EXPECT_NE(AwaitFault(repository.PurchaseCardCapacity(1)), nullptr);
}

TEST_F(ShopRepositoryTest, AMissingOrNonNumericSettingFaultsTheExtension) {
    server.Reply(CAPACITY, R"({"card_capacity":100})");
    for (const char* change :
         {"DELETE FROM m_config WHERE \"key\" = 'CARD_CAPACITY_EXTEND_UNIT'",
          "UPDATE m_config SET value = '5x' WHERE \"key\" = 'CARD_CAPACITY_EXTEND_LIMIT'"}) {
        // SetUp has already opened a complete master, so the repositories are reset before the
        // changed one is opened. Instance() is then asked again, because the repository member was
        // bound before the reset.
        RepositoryResetGuard::Reset();
        OpenMaster(MasterFixture().With(Sets::CardCapacityExtension()).Sql(change));
        EXPECT_NE(AwaitFault(ShopRepository::Instance().GetCardCapacityProduct()), nullptr) << change;
    }
}

TEST_F(ShopRepositoryTest, AgeRegistrationSendsTheBirthMonthAndAnswersTheServers) {
    // The reply deliberately differs from what is sent: 1998 and 4 go out as 199804, and the
    // 199805 in the result can then have come just from the server.
    server.Reply(AGE, R"({"birth_date":199805})");
    const auto registered = Await(repository.RegestAge(Shop::BirthInfo(1998, 4)));
    ASSERT_TRUE(registered.IsSuccess());
    EXPECT_EQ(server.Last(AGE).method, Platform::Net::HttpMethod::Post);
    EXPECT_EQ(server.Last(AGE).body, R"({"birth_date":199804})");
    EXPECT_EQ(registered.AsSuccess()->Result().BirthYearMonth(), 199805);
}

TEST_F(ShopRepositoryTest, TheGrantTextGivesTheCrystalsAndTheRewards) {
    // The fragment has no outer braces, so a case can add a rewards field to the same object.
    const std::string crystal =
        R"("crystal":{"free_total":10,"free_change":2,"paid_total":300,"paid_change":120})";
    const struct {
        const char* name;
        std::string text;
        // The order is free total, free change, paid total, paid change, matching the vector built
        // from the grant below.
        std::vector<int> crystals;
        std::vector<int> rewardIds;
    } cases[] = {
        {"empty text", "", {0, 0, 0, 0}, {}},
        {"no rewards", "{" + crystal + "}", {10, 2, 300, 120}, {}},
        {"null rewards", "{" + crystal + R"(,"rewards":null})", {10, 2, 300, 120}, {}},
        {"rewards in order",
         "{" + crystal +
             R"(,"rewards":[{"reward_type":1,"reward_id":1101,"reward_quantity":3},{"reward_type":2,"reward_id":101,"reward_quantity":1}]})",
         {10, 2, 300, 120},
         {1101, 101}},
    };
    for (const auto& c : cases) {
        // No endpoint is scripted: the grant is read from the text passed in. Missing and null
        // rewards both have to give an empty list.
        const auto granted = Await(repository.PurchaseGrant(c.text));
        ASSERT_TRUE(granted.IsSuccess()) << c.name;
        const auto& grant = granted.AsSuccess()->Result();
        EXPECT_EQ((std::vector<int>{grant.Crystal().FreeTotal, grant.Crystal().FreeChange,
                                    grant.Crystal().PaidTotal, grant.Crystal().PaidChange}),
                  c.crystals)
            << c.name;
        std::vector<int> ids;
        for (const auto& reward : grant.Rewards()) {
            ids.push_back(reward.RewardId().Value());
        }
        EXPECT_EQ(ids, c.rewardIds) << c.name;
    }
    EXPECT_NE(AwaitFault(repository.PurchaseGrant("not json")), nullptr);
}

// The store purchase runs on a frame loop, against the fake framework.
class ShopPurchaseTest : public RepositoryTest {
protected:
    // Hands back the pending task without awaiting it, so a test can step frames, move the clock
    // and fire store callbacks while the purchase is under way.
    Platform::Task<Domain::System::IResult<std::string>> Buy(std::int32_t productId) {
        return ShopRepository::Instance().Purchase(productId);
    }
    // The setting is in seconds and the clock moves in ticks. Reading the setting at run time
    // keeps the tests valid when its value changes.
    std::int64_t Bound(const Platform::Setting<std::int64_t>& setting) {
        return Platform::Settings::Instance().Get(setting) * Platform::TimeSpan::TicksPerSecond;
    }
    // Moves the clock but runs no frame, so a test has to step the host afterwards for the
    // purchase to notice the time.
    void Pass(std::int64_t ticks) { clock.AdvanceMonotonic(Platform::TimeSpan(ticks)); }

    Platform::Engine::HeadlessHost host;
    FakeStorePurchase store;
};

TEST_F(ShopPurchaseTest, APurchaseWaitsForTheStoreThenAnswersTheGrantOfItsFirstCallback) {
    store.readyAfterChecks = 5;
    const auto bought = Buy(3);
    // Three frames are too few for the five readiness checks, so nothing may have started yet.
    host.Step(3);
    EXPECT_TRUE(store.started.empty()) << "not before the store is ready";
    host.RunUntil([&] { return !store.started.empty(); }, 10);
    EXPECT_EQ(store.started[0].productId, "3");
    // The purchase id is a fixed prefix and a random UUID in lower case: the 4 marks version 4,
    // and 8, 9, a or b at the start of the fourth group marks the standard variant.
    EXPECT_TRUE(std::regex_match(
        store.started[0].purchaseId,
        std::regex("myPurchaseId_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << store.started[0].purchaseId;
    host.Step(2);
    // With the purchase started and no callback fired, passing frames alone must not complete it.
    EXPECT_FALSE(bought.IsCompleted());

    store.Succeed(R"({"granted":1})");
    // All three callbacks arrive before another frame runs. The first one settles the purchase, so
    // neither this failure nor the later grant may replace its text.
    store.Fail(9);
    store.Succeed("again");
    host.RunUntilCompleted(bought, 5);
    ASSERT_TRUE(bought.Result().IsSuccess());
    EXPECT_EQ(bought.Result().AsSuccess()->Result(), R"({"granted":1})");
    // A callback that arrives after completion must not disturb the finished purchase or the next
    // one.
    store.Fail(9);  // after the answer too

    const auto second = Buy(3);
    // The list of started purchases is not cleared here, so the second purchase is the entry at
    // index 1.
    host.RunUntil([&] { return store.started.size() == 2; }, 5);
    EXPECT_NE(store.started[1].purchaseId, store.started[0].purchaseId);
}

TEST_F(ShopPurchaseTest, AFailedPurchaseIsACancelOrAStoreFailureWhicheverCallbackComesFirst) {
    // Code 9 is told to the player as a cancel, E11000004; codes 0 and 6 both become the store
    // failure E11000003. The last case fires a grant after the failure and still expects the
    // cancel.
    const struct {
        const char* name;
        std::function<void()> answer;
        std::optional<Domain::System::Handling::Code> code;
    } cases[] = {
        {"cancelled", [&] { store.Fail(9); }, ErrorCode::E11000004},
        {"offline", [&] { store.Fail(0); }, ErrorCode::E11000003},
        {"reporting failed", [&] { store.Fail(6, 0, 500); }, ErrorCode::E11000003},
        {"failure, then a grant",
         [&] {
             store.Fail(9);
             store.Succeed("late");
         },
         ErrorCode::E11000004},
    };
    for (const auto& c : cases) {
        // Without clearing, the wait below would be met at once by the previous case's entry, and
        // the answer would be fired before this purchase had started.
        store.started.clear();
        const auto bought = Buy(1);
        host.RunUntil([&] { return !store.started.empty(); }, 5);
        c.answer();
        host.RunUntilCompleted(bought, 5);
        ASSERT_FALSE(bought.Result().IsSuccess()) << c.name;
        EXPECT_EQ(bought.Result().AsFailure()->ErrorCode(), *c.code) << c.name;
        // The store's refusal is an ordinary outcome, so the failure carries a code and no
        // exception.
        EXPECT_EQ(bought.Result().AsFailure()->Exception(), nullptr) << c.name;
    }
}

TEST_F(ShopPurchaseTest, AStoreThatNeverGetsReadyFailsAfterTheBoundAndStartsNothing) {
    store.never = true;
    const auto bought = Buy(1);
    // Buy is called before the clock moves, so the whole bound counts against its wait. Exactly at
    // the bound it still waits; a single tick more ends it.
    Pass(Bound(ShopRepository::PURCHASE_READY_WAIT_SECONDS));
    host.Step(5);
    EXPECT_FALSE(bought.IsCompleted()) << "at the bound it still waits";
    Pass(1);
    host.RunUntilCompleted(bought, 5);
    ASSERT_FALSE(bought.Result().IsSuccess());
    EXPECT_EQ(bought.Result().AsFailure()->ErrorCode(), ErrorCode::E11000003);
    // Once the caller has been told of the failure, a store that becomes ready must not start the
    // abandoned purchase, or the player could be charged for it.
    store.never = false;
    host.Step(5);
    EXPECT_TRUE(store.started.empty());
}

TEST_F(ShopPurchaseTest, AnAnswerLongAfterThePurchaseStartedIsWhatThePlayerIsTold) {
    const struct {
        const char* name;
        std::function<void()> answer;
        bool granted;
    } cases[] = {
        {"granted", [&] { store.Succeed(R"({"granted":2})"); }, true},
        {"cancelled", [&] { store.Fail(9); }, false},
    };
    for (const auto& c : cases) {
        store.started.clear();
        // Created inside the loop and before Buy, so a case finds the message of its own purchase
        // and not one left by the case before.
        Platform::Log::ScopedCapture log;
        const auto bought = Buy(1);
        host.RunUntil([&] { return !store.started.empty(); }, 5);
        // Three times the bound has passed and the purchase is still open: this bound leads to a
        // log message, not to a timeout. Giving up would lose a grant that the store may yet
        // deliver.
        Pass(Bound(ShopRepository::PURCHASE_ANSWER_WAIT_SECONDS) * 3);
        host.Step(5);
        EXPECT_FALSE(bought.IsCompleted()) << c.name << ": a started purchase waits for its answer";
        EXPECT_TRUE(log.Contains("is still waiting for its answer")) << c.name;
        c.answer();
        host.RunUntilCompleted(bought, 5);
        // Asserted before the result is opened, so the success or failure accessor chosen below
        // matches what the result holds.
        ASSERT_EQ(bought.Result().IsSuccess(), c.granted) << c.name;
        if (c.granted) {
            EXPECT_EQ(bought.Result().AsSuccess()->Result(), R"({"granted":2})");
        } else {
            EXPECT_EQ(bought.Result().AsFailure()->ErrorCode(), ErrorCode::E11000004);
        }
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
