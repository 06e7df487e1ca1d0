/*
 * Checks the stock counter of a gacha, the two gacha kinds and their shared equality, the time
 * limit of a group, and the address of the rates page. Stocks answer a new stock on Consume and
 * leave the old one alone. The page tests run in a fixture that writes a settings file into a
 * temporary directory and installs it before the test body, because the address is built from the
 * configured web base.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <type_traits>

#include "domain/gacha/IGacha.h"
#include "domain/gacha/IGachaGroup.h"
#include "domain/gacha/Ticket.h"
#include "domain/system/NonLimit.h"
#include "platform/core/Settings.h"
#include "tests/support/db/TempDirectory.h"

namespace VRDA::Domain::Gacha {
namespace {

using Stock = GachaQuantityOfStockFactory;

// Only the id and the stock vary, so tests can set apart identity and stock while the group, price
// and number of draws stay the same.
std::shared_ptr<const IGacha> Crystal(std::int32_t id, std::shared_ptr<const IGachaQuantityOfStock> stock) {
    return GachaFactory::CreateCrystalGacha(GachaId(id), GachaGroupId(3), GachaName("10連ガチャ"),
                                            GachaPrice(3000), GachaNumberOfDraw(10), std::move(stock), false,
                                            true, PopMessage("SSR1枚確定！"));
}

// The web-content base address comes from the settings.
struct GachaPageTest : ::testing::Test {
    // Static because it runs while the fixture's members are still being initialized, so it uses
    // only the directory passed to it.
    static Platform::Settings::Sources Write(const Tests::Support::TempDirectory& directory) {
        const auto file = directory / "settings.toml";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the settings are read from it.
        std::ofstream(file) << "[web]\nbase_url = \"https://web.example.test\"\n";
        return {file, directory / "no-user-settings.toml"};
    }

    // The order of these three members matters. The directory must exist before Write fills it,
    // and the settings before they are installed. Destruction runs in reverse, so the override
    // goes first and the directory last.
    Tests::Support::TempDirectory directory;
    Platform::Settings settings{Write(directory)};
    Platform::ScopedSettingsOverride installed{settings};

    // Groups built here differ only in id and end date, which lets a test move the end without
    // touching anything else.
    std::shared_ptr<const IGachaGroup> Group(std::int32_t id, Platform::DateTime end) {
        return GachaGroupFactory::Create(GachaGroupId(id), Title("ピックアップ"), Body("説明"),
                                         Category::Normal, {GachaId(1), GachaId(2)},
                                         StartAt(Platform::DateTime(2019, 10, 1)), EndAt(end), StepUp(0),
                                         ResourceCode("cat_1"), ResourceCode("group_7"));
    }
};

TEST(GachaStockTest, LimitedStocksCountDownWhileUnlimitedOnesNeverRunOut) {
    EXPECT_FALSE(Stock::CreateLimitedQuantity(0)->Exists());
    EXPECT_TRUE(Stock::CreateLimitedQuantity(1)->Exists());

    const auto three = Stock::CreateLimitedQuantity(3);
    // Consume answers a separate stock: the new one holds 2 while the original still holds 3.
    const auto two = three->Consume();
    EXPECT_EQ(dynamic_cast<const Stock::Limited&>(*two).Value(), 2);
    EXPECT_EQ(dynamic_cast<const Stock::Limited&>(*three).Value(), 3);
    // Consume does not stop at zero and answers -1 here, so callers have to ask Exists before
    // drawing.
    EXPECT_EQ(dynamic_cast<const Stock::Limited&>(*Stock::CreateLimitedQuantity(0)->Consume()).Value(), -1);
    EXPECT_FALSE(Stock::CreateLimitedQuantity(1)->Consume()->Exists());

    const auto unlimited = Stock::CreateUnlimitedQuantit();
    EXPECT_TRUE(unlimited->Exists());
    // The value 0 is no count here: an unlimited stock exists all the same, so Exists must be
    // asked rather than the number read.
    EXPECT_EQ(dynamic_cast<const Stock::Unlimited&>(*unlimited).Value(), 0);
    const auto consumed = unlimited->Consume();
    EXPECT_TRUE(consumed->Exists());
    EXPECT_NE(dynamic_cast<const Stock::Unlimited*>(consumed.get()), nullptr);
}

TEST(GachaTest, GachasOfEitherKindAreEqualById) {
    const auto crystal = Crystal(5, Stock::CreateUnlimitedQuantit());
    // Same id as the crystal gacha but another kind, group, price and stock, which shows that only
    // the id decides equality and hash.
    const auto ticket = GachaFactory::CreateTicketGacha(
        GachaId(5), GachaGroupId(9), GachaName("チケット"), GachaPrice(1), GachaNumberOfDraw(1),
        Stock::CreateLimitedQuantity(1), true, nullptr, PopMessage(""));
    EXPECT_TRUE(*crystal == *ticket);
    EXPECT_EQ(crystal->GetHashCode(), ticket->GetHashCode());
    EXPECT_FALSE(*crystal == *Crystal(6, Stock::CreateUnlimitedQuantit()));
    // Checked at compile time: a group id cannot be passed where a gacha id is wanted, nor can a
    // bare int.
    static_assert(!std::is_convertible_v<GachaId, GachaGroupId> && !std::is_convertible_v<int, GachaId>);

    // The kinds are told apart by their interface.
    ASSERT_NE(dynamic_cast<const ICrystalGacha*>(crystal.get()), nullptr);
    EXPECT_TRUE(dynamic_cast<const ICrystalGacha&>(*crystal).IsPaidOnly());
    EXPECT_EQ(dynamic_cast<const ITicketGacha*>(crystal.get()), nullptr);
    ASSERT_NE(dynamic_cast<const ITicketGacha*>(ticket.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const ITicketGacha&>(*ticket).Ticket(), nullptr);
    EXPECT_TRUE(ticket->IsEnable());
    EXPECT_TRUE(ticket->IsOnceOneDay());
}

// One fixed far date stands for no end. A group ending even one second before it has a limit term,
// so the comparison must be exact. Both groups share id 7 and stay equal despite their different
// ends.
TEST_F(GachaPageTest, GroupsEndingAtTheOpenEndHaveNoLimitTerm) {
    const auto open = Group(7, System::NonLimit::LimitLessDate());
    EXPECT_FALSE(open->HasLimitTerm());
    EXPECT_TRUE(open->EndAt().IsIndefinitePeriod());
    const auto secondEarlier = Group(7, System::NonLimit::LimitLessDate() - Platform::TimeSpan(0, 0, 1));
    EXPECT_TRUE(secondEarlier->HasLimitTerm());
    EXPECT_TRUE(*open == *secondEarlier);
    EXPECT_EQ(open->Gachas(), (std::vector<GachaId>{GachaId(1), GachaId(2)}));
}

TEST_F(GachaPageTest, TheRatesPageIsTheWebBaseWithTheGroupId) {
    EXPECT_EQ(Group(7, System::NonLimit::Value())->DetailPage().Value(),
              "https://web.example.test/content/gacha-teikyou/id7");
    // The address depends only on the base and the id, so it can be built without having a group
    // at hand.
    EXPECT_EQ(DetailPageURL(GachaGroupId(12)).Value(), "https://web.example.test/content/gacha-teikyou/id12");

    // A select ticket has no gacha and no group: its page ends in group 0.
    const Ticket select(nullptr, GachaId(0), GachaGroupId(0), std::vector<Ticket::SelectableCard>{});
    EXPECT_EQ(select.DetailPage().Value(), "https://web.example.test/content/gacha-teikyou/id0");
    // An empty list still counts as having cards; only nullopt, as in the second ticket, means
    // there is no selection.
    EXPECT_TRUE(select.Cards().has_value());
    const Ticket gacha(nullptr, GachaId(5), GachaGroupId(3), std::nullopt);
    EXPECT_FALSE(gacha.Cards().has_value());
    EXPECT_EQ(gacha.GachaId(), GachaId(5));
}

}  // namespace
}  // namespace VRDA::Domain::Gacha
