/*
 * Checks how the repository of owned items joins the server's list with master data. A list read
 * starts from the master items of the list group, fills in the summed quantities from the reply
 * and stores the result in the shared cache. Lookups by id or group go through the same read each
 * time. Limit break and awakening materials come from master rows alone, without a request. Save
 * and Update work only on the cache.
 */
#include "infrastructure/repository/PossessionItemRepository.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "domain/possessionitem/ItemFactory.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/cache/PossessionItemCache.h"
#include "platform/core/Exceptions.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/ItemSets.h"
#include "tests/support/repository/sets/OwnedCardSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::System::Handling::ErrorCode;
namespace Item = Domain::Item;
namespace PossessionItem = Domain::PossessionItem;
using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

constexpr const char* LIST = "/item/list/1";

Pairs Held(const std::vector<std::shared_ptr<const PossessionItem::IItem>>& items) {
    Pairs held;
    for (const auto& item : items) {
        held.emplace_back(item->Id().Value(), item->Quantity().Value());
    }
    return held;
}

class PossessionItemRepositoryTest : public RepositoryTest {
protected:
    // The extra statements run on top of the item, card and fighter rows, so a test can remove or
    // change a single material row.
    void OpenItems(std::string sql = {}) {
        OpenMaster(MasterFixture()
                       .With(Sets::Fighters())
                       .With(Sets::Items())
                       .With(Sets::ItemDisplayGroups())
                       .With(Sets::Cards())
                       .Sql(std::move(sql)));
    }

    Domain::PossessionItem::IRepository& repository = PossessionItemRepository::Instance();
    Cache::PossessionItemCache::PossessionItemCacheImpl& cache = Cache::PossessionItemCache::Instance();
};

// The master data decides which items appear and in what order; the reply supplies only
// quantities. An item that the reply leaves out is listed with 0 instead of being missing.
TEST_F(PossessionItemRepositoryTest, TheListKeepsEveryItemOfTheListGroupInMasterOrderWithItsSummedQuantity) {
    OpenItems();
    // In the second case item 2001 comes in two rows, 3 + 5 = 8. Item 7777 is not in the master
    // data and 5002 is in another group, so both are dropped. Item 5001 comes first in the reply
    // but stays last in the result.
    const struct {
        const char* name;
        const char* reply;
        Pairs held;
    } cases[] = {
        {"nothing held", R"({"items":[]})", {{1001, 0}, {2001, 0}, {3002, 0}, {4001, 0}, {5001, 0}}},
        {"rows summed, unknown and other-group items dropped, reply order ignored",
         R"({"items":[{"item_id":5001,"quantity":1},{"item_id":7777,"quantity":9},{"item_id":2001,"quantity":3},)"
         R"({"item_id":5002,"quantity":4},{"item_id":2001,"quantity":5}]})",
         {{1001, 0}, {2001, 8}, {3002, 0}, {4001, 0}, {5001, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ReplyOnce(LIST, c.reply);
        const auto all = Await(repository.FetchAll());
        ASSERT_TRUE(all.IsSuccess());
        EXPECT_EQ(Held(all.AsSuccess()->Result().Items()), c.held);
        EXPECT_TRUE(cache.IsStored());
        // The cache must hold the finished list, zero quantities included, not the raw reply rows.
        EXPECT_EQ(Held(Await(cache.FetchAll()).AsSuccess()->Result().Items()), c.held);
    }
    EXPECT_EQ(server.Last(LIST).method, Platform::Net::HttpMethod::Get);
}

TEST_F(PossessionItemRepositoryTest, LookupsReadTheListAgainAndOnlyFindItsItems) {
    OpenItems();
    server.Reply(LIST, R"({"items":[{"item_id":1001,"quantity":2},{"item_id":5002,"quantity":4}]})");

    const auto drink = Await(repository.FindById(Item::ItemId(1001)));
    ASSERT_TRUE(drink.IsSuccess());
    EXPECT_EQ(drink.AsSuccess()->Result()->Quantity().Value(), 2);
    // Held, but not an item the list shows.
    EXPECT_EQ(Await(repository.FindById(Item::ItemId(5002))).AsFailure()->ErrorCode(), ErrorCode::E99999999);

    const auto drinks = Await(repository.FindByGroup(Item::ItemGroup::TpRecover));
    EXPECT_EQ(Held(drinks.AsSuccess()->Result().Items()), (Pairs{{1001, 2}}));
    // One request for each of the three lookups: they do not answer from the cache, although the
    // first has already filled it.
    EXPECT_EQ(server.Count(LIST), 3u);
}

// A network error gives a failure result and a reply that cannot be turned into items gives a
// fault. Neither may touch the list stored before.
TEST_F(PossessionItemRepositoryTest, AFailedListKeepsTheCacheAsItWasAndAnUnreadableOneFaults) {
    OpenItems();
    server.ReplyOnce(LIST, R"({"items":[{"item_id":2001,"quantity":3}]})");
    Await(repository.FetchAll());

    server.ReplyNetworkError(LIST);
    EXPECT_EQ(Await(repository.FetchAll()).AsFailure()->ErrorCode(), ErrorCode::E11000000);
    EXPECT_EQ(Await(repository.FindByGroup(Item::ItemGroup::All)).AsFailure()->ErrorCode(),
              ErrorCode::E11000000);
    // Index 1 is item 2001, as the list follows the master order and 1001 comes first. Its 3 is
    // from the read before the network error.
    EXPECT_EQ(Held(Await(cache.FetchAll()).AsSuccess()->Result().Items())[1], std::make_pair(2001, 3));

    // A quantity below zero is refused when the item is built, so the whole list faults rather
    // than leaving that item out.
    server.Reply(LIST, R"({"items":[{"item_id":2001,"quantity":-1}]})");
    EXPECT_NE(AwaitFault(repository.FetchAll()), nullptr);
    EXPECT_TRUE(cache.IsStored()) << "a faulted list stores nothing";
}

// Card 301 has rarity 2 and attribute 3; its limit breaks cost item 3002, 4 then 7.
TEST_F(PossessionItemRepositoryTest, TheLimitBreakMaterialIsTheRowOfTheTargetStateFromMasterDataAlone) {
    // The deleted row is the one that card 201 would need for its second limit break below.
    OpenItems("DELETE FROM m_card_limit_break WHERE rarity = 3 AND limit_break = 1;");
    const struct {
        std::int32_t card;
        Domain::MyCard::LimitBreakState target;
        std::int32_t quantity;
    } cases[] = {
        {301, Domain::MyCard::LimitBreakState::First, 4},
        {301, Domain::MyCard::LimitBreakState::Second, 7},
    };
    for (const auto& c : cases) {
        const auto item =
            Await(repository.FetchRequiresLimitBreakByCard(Domain::Card::CardId(c.card), c.target));
        ASSERT_TRUE(item.IsSuccess());
        EXPECT_EQ(item.AsSuccess()->Result()->Id().Value(), 3002);
        EXPECT_EQ(item.AsSuccess()->Result()->Quantity().Value(), c.quantity);
        // The material carries its groups as a listed item does, so it can be used in the same
        // way.
        EXPECT_TRUE(item.AsSuccess()->Result()->Types().ContainsKey(Item::ItemGroup::All));
    }
    // A missing material row is a failure result with a code, while the unknown card 999 below is
    // a fault.
    EXPECT_EQ(Await(repository.FetchRequiresLimitBreakByCard(Domain::Card::CardId(201),
                                                             Domain::MyCard::LimitBreakState::Second))
                  .AsFailure()
                  ->ErrorCode(),
              ErrorCode::E99999999);
    EXPECT_NE(AwaitFault(repository.FetchRequiresLimitBreakByCard(Domain::Card::CardId(999),
                                                                  Domain::MyCard::LimitBreakState::First)),
              nullptr);
    // No request was made, so these lookups need no server reply to be set up.
    EXPECT_EQ(server.Count(), 0u);
}

// Rarity 2 awakens with item 2001: 2 at stage 0; stage 3 asks 9 here, stage 1 has no row.
TEST_F(PossessionItemRepositoryTest, TheAwakeningMaterialIsTheRowOfTheCurrentStageAndNoneAtAStageWithout) {
    OpenItems(
        "UPDATE m_card_awakening SET quantity = 9 WHERE awakening = 3;"
        "DELETE FROM m_card_awakening WHERE rarity = 2 AND awakening = 1;");
    using Stage = Domain::MyCard::Awakening::IType;
    // Reads the material for card 301 at the given stage. The result may be null, so the checks
    // below test for that before using it.
    const auto at = [&](Stage stage) {
        return Await(repository.FindRequiresAwakeningByCard(Domain::Card::CardId(301), stage))
            .AsSuccess()
            ->Result();
    };
    ASSERT_NE(at(Stage::None), nullptr);
    EXPECT_EQ(at(Stage::None)->Quantity().Value(), 2);
    ASSERT_NE(at(Stage::Third), nullptr);
    EXPECT_EQ(at(Stage::Third)->Id().Value(), 2001);
    // The row asks 9, yet the item for the third stage answers 0 with the id still set. The last
    // stage is thus told apart from a stage without a row, which answers null.
    EXPECT_EQ(at(Stage::Third)->Quantity().Value(), 0);
    // A stage without a row is a success holding null, unlike the limit break, where a missing row
    // is a failure.
    EXPECT_EQ(at(Stage::First), nullptr);
}

TEST_F(PossessionItemRepositoryTest, SaveAndUpdateGoToTheSharedCacheAndPresentItemsAreNone) {
    const auto item = PossessionItem::ItemFactory::Create(
        Item::ItemId(7), {}, Item::Name("seven"), Item::Description(""), Item::UseEffect::None,
        Item::EffectValue(0), PossessionItem::Quantity(3), Domain::ResourceCode("i"));
    // Save and Update both answer the very item they were given, and neither sends a request.
    const auto saved = Await(repository.Save(item));
    EXPECT_EQ(saved.AsSuccess()->Result(), item);
    const auto more = PossessionItem::ItemFactory::Create(
        Item::ItemId(7), {}, Item::Name("seven"), Item::Description(""), Item::UseEffect::None,
        Item::EffectValue(0), PossessionItem::Quantity(5), Domain::ResourceCode("i"));
    EXPECT_EQ(Await(repository.Update(more)).AsSuccess()->Result(), more);
    // The cache was never stored, so a FetchAll would miss; Append shows the content instead. The
    // list has one entry for id 7 with quantity 3, so appending an id already held replaces the 5
    // from the update and adds no second entry.
    EXPECT_EQ(Held(Await(cache.Append(item)).AsSuccess()->Result().Items()), (Pairs{{7, 3}}));

    // Present items are an empty success, not a failure, and the server is not asked for them.
    EXPECT_TRUE(Await(repository.FetchPresentItem()).AsSuccess()->Result().Items().empty());
    EXPECT_EQ(server.Count(), 0u);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
