#include "infrastructure/api/ItemApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "domain/crystal/CrystalFactory.h"
#include "domain/item/ExpirationAt.h"
#include "domain/possessionitem/ItemFactory.h"
#include "platform/core/Log.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/possessionitem/MockPossessionItemRepository.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
using Data::Item::TabItemData;
using Domain::Item::ItemGroup;
using Domain::Item::UseEffect;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::ReturnRef;
using Tests::Support::Api::StandIn;
using Held = std::shared_ptr<const Domain::PossessionItem::IItem>;

// Name and description follow from the id, so id 2 gives "item 2" and "about 2". A quantity of
// zero is accepted and is used for rows the facade has to drop. Without an expiration argument the
// item never ends, so its record reports no end date.
Held Make(
    std::int32_t id, Domain::Item::IItem::GroupMap groups, UseEffect effect, std::int32_t value,
    std::int32_t quantity, std::string code,
    std::shared_ptr<const Domain::Item::IExpirationAt> expiration = Domain::Item::ExpirationAt::Unlimited()) {
    return Domain::PossessionItem::ItemFactory::Create(
        Domain::Item::ItemId(id), std::move(groups), Domain::Item::Name("item " + std::to_string(id)),
        Domain::Item::Description("about " + std::to_string(id)), effect, Domain::Item::EffectValue(value),
        Domain::PossessionItem::Quantity(quantity), std::move(expiration),
        Domain::ResourceCode(std::move(code)));
}

// The number is the item's place within that group. An item in two groups needs a map written out
// by hand, as the first test does.
Domain::Item::IItem::GroupMap In(ItemGroup::IType group, std::int32_t seq) {
    return {{group, Domain::Item::Seq(seq)}};
}

class ItemApiTest : public Tests::Support::Api::FacadeTest {
protected:
    void SetUp() override {
        // The FP offer takes its price from the BP key, so TP costs 5 crystals and FP costs 1. The
        // code "no-icon" has no image row on purpose; tests use it for an item whose icon cannot
        // be found.
        OpenData(
            Tests::Support::Repository::MasterFixture().Sql(
                "INSERT INTO m_config (key, value) VALUES ('AP_RECOVERY_PRICE', '5'), ('BP_RECOVERY_PRICE', "
                "'1')"),
            "INSERT INTO m_item_image (resource_code, image) VALUES ('tp', 'icon_tp'), ('fp', 'icon_fp'), "
            "('mat', 'icon_mat'), ('gift', 'icon_gift'), ('twice', 'icon_a'), "
            "('ticket', 'icon_ticket');");
        // ReturnRef hands out the fixture's own pointer, so the crystal member must live as long
        // as the mock may be asked.
        ON_CALL(*player, Crystal()).WillByDefault(ReturnRef(crystal));
        ON_CALL(players, GetHeaderInfoRefresh()).WillByDefault([this] {
            return Answers::Ok(std::shared_ptr<const Domain::Player::IPlayer>(player));
        });
    }

    // Sets what both repository queries answer, from one list, so that they cannot disagree. The
    // lambdas hold copies, so the caller's vector may go away. A second call in the same test
    // replaces the first, because the newest ON_CALL wins.
    void Holding(std::vector<Held> items) {
        Domain::PossessionItem::FetchAllResult all;
        all.SetItems(items);
        ON_CALL(possessions, FetchAll()).WillByDefault([all] { return Answers::Ok(all); });
        ON_CALL(possessions, FindByGroup(_)).WillByDefault([items](ItemGroup::IType group) {
            Domain::PossessionItem::FindByGroupResult found;
            std::vector<Held> kept;
            for (const auto& item : items) {
                // Only the group is filtered here, not the quantity. An item with none left is
                // still answered, so dropping it is left to the facade.
                if (item->Types().ContainsKey(group)) {
                    kept.push_back(item);
                }
            }
            found.SetItems(kept);
            return Answers::Ok(found);
        });
    }

    // Paid crystals come first and free ones second: the offers are expected to show 30 paid and
    // 70 free.
    std::shared_ptr<const Domain::Crystal::ICrystal> crystal =
        Domain::Crystal::CrystalFactory::Create(Domain::Crystal::Quantity(30), Domain::Crystal::Quantity(70));
    std::shared_ptr<NiceMock<Tests::Support::MockPlayer>> player =
        std::make_shared<NiceMock<Tests::Support::MockPlayer>>();
    NiceMock<Tests::Support::MockPlayerRepository> players;
    NiceMock<Tests::Support::MockPossessionItemRepository> possessions;
    StandIn<Domain::Player::IRepository> playerStandIn{"PlayerRepository", players};
    StandIn<Domain::PossessionItem::IRepository> itemStandIn{"PossessionItemRepository", possessions};
};

// The expected order follows the group numbers 1, 2, 2, 3, 4, 5 whatever the tab, giving ids 6, 2,
// 3, 1, 4, 8. Item 5 is missing because its quantity is zero, and item 7 because its code has no
// image row; here that drops the item, while in a recovery offer it faults the task.
TEST_F(ItemApiTest, TabsTakeTheFirstGroupAndSortByItsNumberAcrossTabs) {
    // Present is written first and has the lower number, yet the item is expected under Consume
    // with number 4. Had Present's 1 been used, item 4 would stand near the front instead of after
    // item 1.
    Domain::Item::IItem::GroupMap consumedAndGiven{{ItemGroup::Present, Domain::Item::Seq(1)},
                                                   {ItemGroup::Consumption, Domain::Item::Seq(4)}};
    Holding({
        Make(1, In(ItemGroup::Enhancement, 3), UseEffect::None, 0, 2, "mat"),
        Make(2, In(ItemGroup::Consumption, 2), UseEffect::TpRecovery, 100, 1, "tp"),
        Make(3, In(ItemGroup::Present, 2), UseEffect::None, 0, 1, "gift"),
        Make(4, consumedAndGiven, UseEffect::FpRecovery, 99, 1, "fp"),
        Make(5, In(ItemGroup::Consumption, 1), UseEffect::GachaTicket, 1, 0, "ticket"),
        Make(6, In(ItemGroup::Consumption, 1), UseEffect::GachaTicket, 1, 3, "ticket"),
        Make(7, In(ItemGroup::Consumption, 9), UseEffect::None, 0, 1, "no-icon"),
        Make(8, In(ItemGroup::Enhancement, 5), UseEffect::None, 0, 1, "twice"),
    });

    const auto response = Await(ItemApi().GetTabDisplayItemList());
    ASSERT_TRUE(response.IsSuccess());
    using Row = std::tuple<int, TabItemData::Tab, TabItemData::UseEffect, std::string>;
    std::vector<Row> rows;
    for (const auto& record : response.Data()) {
        rows.emplace_back(record->ID(), record->TabType(), record->UseEffectType(),
                          record->ThumbnailResourseID());
    }
    using Tab = TabItemData::Tab;
    using Effect = TabItemData::UseEffect;
    // A recovery value of 100 turns TpRecovery into TpAllRecovery, while FpRecovery with 99 stays
    // a partial recovery. A gacha ticket has no effect of its own in this list and shows None.
    EXPECT_EQ(rows, (std::vector<Row>{
                        {6, Tab::Consume, Effect::None, "icon_ticket"},
                        {2, Tab::Consume, Effect::TpAllRecovery, "icon_tp"},
                        {3, Tab::Present, Effect::None, "icon_gift"},
                        {1, Tab::Strengthening, Effect::None, "icon_mat"},
                        {4, Tab::Consume, Effect::FpRecovery, "icon_fp"},
                        {8, Tab::Strengthening, Effect::None, "icon_a"},
                    }));
    EXPECT_FALSE(response.Data().front()->ExistsEndDate());
}

// Item 2 is only in the Ticket group, which has no tab. One such item must not cost the player the
// rest of the list, so it is skipped with a log line and the call still succeeds.
TEST_F(ItemApiTest, AHeldItemOfNoTabIsLeftOutAndLoggedWhileTheOthersShow) {
    Holding({
        Make(1, In(ItemGroup::Consumption, 2), UseEffect::TpRecovery, 100, 1, "tp"),
        Make(2, In(ItemGroup::Ticket, 1), UseEffect::GachaTicket, 0, 1, "ticket"),
        Make(3, In(ItemGroup::Present, 1), UseEffect::None, 0, 1, "gift"),
    });
    // The capture has to exist before the call, since the line is logged while the list is being
    // built.
    Platform::Log::ScopedCapture log;

    const auto response = Await(ItemApi().GetTabDisplayItemList());
    ASSERT_TRUE(response.IsSuccess());
    std::vector<int> ids;
    for (const auto& record : response.Data()) {
        ids.push_back(record->ID());
    }
    // Item 3 has number 1 and item 1 has number 2, so the gift comes first although it was held
    // last.
    EXPECT_EQ(ids, (std::vector<int>{3, 1}));
    EXPECT_TRUE(log.Contains("item 2 belongs to no tab"));
}

// Of four held items two remain: item 3 has quantity zero and item 4 belongs to the FP group. The
// end date is chosen so that it can be compared exactly on the one limited item.
TEST_F(ItemApiTest, TheTpOfferHoldsTheGaugesItemsTheCrystalsAndThePrice) {
    const Platform::DateTime end(2019, 11, 30, 23, 59, 59);
    Holding({
        Make(1, In(ItemGroup::TpRecover, 1), UseEffect::TpRecovery, 100, 2, "tp"),
        Make(2, In(ItemGroup::TpRecover, 2), UseEffect::TpRecovery, 30, 1, "twice",
             Domain::Item::ExpirationAt::CreateLimited(end)),
        Make(3, In(ItemGroup::TpRecover, 3), UseEffect::TpRecovery, 30, 0, "tp"),
        Make(4, In(ItemGroup::FpRecover, 1), UseEffect::FpRecovery, 100, 1, "fp"),
    });

    const auto response = Await(ItemApi().GetTpRecoveryItemInfo());
    ASSERT_TRUE(response.IsSuccess());
    const auto& offer = *response.Data();
    ASSERT_EQ(offer.ItemList().size(), 2U);
    const auto& all = *offer.ItemList()[0];
    EXPECT_EQ(all.ID(), 1);
    // The value 100 makes this a full recovery; the second item restores 30 and is not one.
    EXPECT_TRUE(all.IsAllRecovery());
    EXPECT_FALSE(all.ExistsEndDate());
    EXPECT_EQ(all.ThumbnailResourseID(), "icon_tp");
    const auto& limited = *offer.ItemList()[1];
    EXPECT_FALSE(limited.IsAllRecovery());
    EXPECT_TRUE(limited.ExistsEndDate());
    EXPECT_EQ(limited.EndDate(), end);
    EXPECT_EQ(limited.ThumbnailResourseID(), "icon_a");
    EXPECT_EQ(offer.RequireCrystal(), 5);
    EXPECT_EQ(offer.CrystalData()->FreeQuantity(), 70);
    EXPECT_EQ(offer.CrystalData()->PaidQuantity(), 30);
    // The price is written into the sentence, so the 5 here must match RequireCrystal. The TP text
    // promises a full recovery with the surplus kept, whereas the FP text promises one point.
    EXPECT_EQ(offer.CrystalData()->Descript(),
              "クリスタルを5個消費してTPを全回復します\n（あふれた分は保持されます）");
}

TEST_F(ItemApiTest, TheFpOfferUsesItsOwnGroupPriceAndAllRecovery) {
    Holding({Make(4, In(ItemGroup::FpRecover, 1), UseEffect::FpRecovery, 100, 1, "fp")});

    const auto response = Await(ItemApi().GetFpRecoveryItemInfo());
    ASSERT_TRUE(response.IsSuccess());
    ASSERT_EQ(response.Data()->ItemList().size(), 1U);
    EXPECT_TRUE(response.Data()->ItemList()[0]->IsAllRecovery());
    EXPECT_EQ(response.Data()->RequireCrystal(), 1);
    EXPECT_EQ(response.Data()->CrystalData()->Descript(), "クリスタルを1個消費してFPを1回復します");

    // Replaces the holdings set above. Holding nothing is a normal case: the offer succeeds with
    // an empty item list and still carries the crystals.
    Holding({});
    const auto none = Await(ItemApi().GetFpRecoveryItemInfo());
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_TRUE(none.Data()->ItemList().empty());
    EXPECT_EQ(none.Data()->CrystalData()->FreeQuantity(), 70);
}

TEST_F(ItemApiTest, AnOfferFaultsOnMissingMasterDataAndAnswersAFailedLoad) {
    // The item is in the right group and has quantity 1, so the missing image row is the only
    // thing left to fault on.
    Holding({Make(1, In(ItemGroup::TpRecover, 1), UseEffect::TpRecovery, 10, 1, "no-icon")});
    EXPECT_TRUE(AwaitFault(ItemApi().GetTpRecoveryItemInfo()));

    // Emptied so that the icon from the step above cannot be the cause of the next two faults.
    Holding({});
    // The new database gives the TP price no row here and the FP price a value that is not a
    // number. "1x" must fault and not be read as 1.
    OpenData(Tests::Support::Repository::MasterFixture().Sql(
                 "INSERT INTO m_config (key, value) VALUES ('BP_RECOVERY_PRICE', '1x')"),
             nullptr);
    EXPECT_TRUE(AwaitFault(ItemApi().GetTpRecoveryItemInfo()));
    EXPECT_TRUE(AwaitFault(ItemApi().GetFpRecoveryItemInfo()));

    // The bad FP price is still in the database, so a plain failure here also shows that a failed
    // player load is answered before the price can fault the task.
    EXPECT_CALL(players, GetHeaderInfoRefresh())
        .WillOnce(Return(Answers::Fail<std::shared_ptr<const Domain::Player::IPlayer>>(
            Domain::System::Handling::Code(RetryCode))));
    const auto failed = Await(ItemApi().GetFpRecoveryItemInfo());
    EXPECT_FALSE(failed.IsSuccess());
    EXPECT_EQ(failed.ErrorCode(), RetryCode);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
