/*
 * Pins down what item records hold when a caller leaves something out, and how a domain item's
 * effect becomes the effect shown on a tab. The record tests build values through the shorter and
 * longer constructors and read them back through the getters, so each default is checked beside a
 * supplied value. The effect test first makes an item with the domain's ItemFactory, because the
 * conversion takes a whole item and reads both its effect and its value. Each test builds its own
 * data, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "domain/item/ExpirationAt.h"
#include "domain/possessionitem/ItemFactory.h"
#include "infrastructure/data/exchange/ExchangeItemData.h"
#include "infrastructure/data/exchange/ExchangeItemListInfoData.h"
#include "infrastructure/data/exchange/ExchangeListInfoData.h"
#include "infrastructure/data/exchange/ResultData.h"
#include "infrastructure/data/item/PointRecoveryItemInfoData.h"
#include "infrastructure/data/item/PossessionIItemExt.h"
#include "infrastructure/data/item/TabItemData.h"

namespace {

using namespace VRDA::Infrastructure::Data;
using namespace VRDA::Infrastructure::Data::Item;
namespace DomainItem = VRDA::Domain::Item;

TEST(ItemDataTest, ExpiryOnlyWhenGivenADate) {
    const ItemData undated(1001, "TP回復ドリンク", "TPを50回復する。", 3, "item_icon_001001");
    EXPECT_FALSE(undated.ExistsEndDate());
    // Without an end date the getter still returns a value, a default DateTime, so a caller must
    // ask ExistsEndDate before using it.
    EXPECT_EQ(undated.EndDate(), Platform::DateTime());
    EXPECT_EQ(undated.ThumbnailResourseID(), "item_icon_001001");

    const Platform::DateTime end(2034, 12, 31, 23, 59, 59);
    const ItemData dated(6001, "トーナメントメダル", "", 10, end, "item_icon_006001");
    EXPECT_TRUE(dated.ExistsEndDate());
    EXPECT_EQ(dated.EndDate(), end);
    EXPECT_EQ(dated.Quantity(), 10);
}

TEST(TabItemDataTest, EachTabRecordSetsItsKind) {
    const Platform::DateTime end(2030, 1, 1, 0, 0, 0);
    // The entries come in pairs, undated then dated, for each of the three record types. Only the
    // consume records take an effect and a value; the other two must report None and 0 by
    // themselves.
    const List<TabItemData> items = {
        std::make_shared<const ConsumeTabItemData>(1001, "a", "", 2, "i", TabItemData::UseEffect::TpRecovery,
                                                   50),
        std::make_shared<const ConsumeTabItemData>(1002, "b", "", 2, end, "i",
                                                   TabItemData::UseEffect::FpAllRecovery, 100),
        std::make_shared<const StrengtheningTabItemData>(2001, "c", "", 4, "i"),
        std::make_shared<const StrengtheningTabItemData>(2001, "c", "", 4, end, "i"),
        std::make_shared<const PresentTabItemData>(7001, "d", "", 1, "i"),
        std::make_shared<const PresentTabItemData>(7001, "d", "", 1, end, "i"),
    };
    const struct {
        TabItemData::Tab tab;
        TabItemData::UseEffect effect;
        std::int32_t value;
        bool dated;
    } expected[] = {
        {TabItemData::Tab::Consume, TabItemData::UseEffect::TpRecovery, 50, false},
        {TabItemData::Tab::Consume, TabItemData::UseEffect::FpAllRecovery, 100, true},
        {TabItemData::Tab::Strengthening, TabItemData::UseEffect::None, 0, false},
        {TabItemData::Tab::Strengthening, TabItemData::UseEffect::None, 0, true},
        {TabItemData::Tab::Present, TabItemData::UseEffect::None, 0, false},
        {TabItemData::Tab::Present, TabItemData::UseEffect::None, 0, true},
    };
    // Rows are matched by index alone and the bound comes from items, so an item added or moved
    // above needs the same change in expected. The streamed index tells which pair failed.
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->TabType(), expected[i].tab) << i;
        EXPECT_EQ(items[i]->UseEffectType(), expected[i].effect) << i;
        EXPECT_EQ(items[i]->EffectValue(), expected[i].value) << i;
        EXPECT_EQ(items[i]->ExistsEndDate(), expected[i].dated) << i;
    }
}

// The switch to the full-recovery effect happens between 99 and 100: TP 99 stays TpRecovery while
// TP 100 becomes TpAllRecovery, and FP follows the same rule. A negative value counts as plain
// recovery. Tickets give None whatever their value, which the 500 shows by lying well above the
// threshold.
TEST(PossessionIItemExtTest, RecoveryAboveNinetyNineIsFull) {
    using View = TabItemData::UseEffect;
    struct Case {
        DomainItem::UseEffect effect;
        std::int32_t value;
        View view;
    } cases[] = {
        {DomainItem::UseEffect::TpRecovery, 99, View::TpRecovery},
        {DomainItem::UseEffect::TpRecovery, 100, View::TpAllRecovery},
        {DomainItem::UseEffect::TpRecovery, -1, View::TpRecovery},
        {DomainItem::UseEffect::FpRecovery, 5, View::FpRecovery},
        {DomainItem::UseEffect::FpRecovery, 100, View::FpAllRecovery},
        {DomainItem::UseEffect::GachaTicket, 500, View::None},
        {DomainItem::UseEffect::SelectTicket, 2, View::None},
        {DomainItem::UseEffect::None, 0, View::None},
    };
    for (const Case& c : cases) {
        // Only the effect and its value change from row to row; the ID, name, quantity and
        // resource code are fixed filler that the conversion result must not depend on.
        auto item = VRDA::Domain::PossessionItem::ItemFactory::Create(
            DomainItem::ItemId(1001), DomainItem::IItem::GroupMap{}, DomainItem::Name("TP回復ドリンク"),
            DomainItem::Description(""), c.effect, DomainItem::EffectValue(c.value),
            VRDA::Domain::PossessionItem::Quantity(1), VRDA::Domain::ResourceCode("item_1001"));
        EXPECT_EQ(PossessionIItemExt::GetTabItemDataUseEffect(*item), c.view)
            << static_cast<int>(c.effect) << " " << c.value;
    }
}

TEST(ExchangeItemDataTest, ShortConstructorHasNoLimit) {
    const Exchange::ExchangeItemData unlimited(1, "覚醒の結晶", 1, 500, "item_icon_002001");
    EXPECT_EQ(unlimited.LimitType(), Exchange::ExchangeItemData::Limit::None);
    // Stock is 0 here because no limit was given, not because the item has run out, so LimitType
    // has to be read before Stock means anything.
    EXPECT_EQ(unlimited.Stock(), 0);

    const Exchange::ExchangeItemData limited(2, "ダンベル（大）", 5, 100, "item_icon_005002",
                                             Exchange::ExchangeItemData::Limit::Number, 3);
    EXPECT_EQ(limited.LimitType(), Exchange::ExchangeItemData::Limit::Number);
    EXPECT_EQ(limited.Stock(), 3);
    EXPECT_EQ(limited.ThumbnailResourseID(), "item_icon_005002");
}

}  // namespace
