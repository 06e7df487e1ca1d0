/*
 * Checks two calculations behind the shop against tables of inputs and expected texts: how a cost
 * is taken from free and paid crystals, and which birth years and months the age dialog offers.
 * Crystal results are compared as finished rich text, colour tag and digit grouping included, so a
 * wrong highlight fails a case just as a wrong number does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/shell/project/BirthMonthChoices.h"
#include "ui/shell/project/CrystalSpending.h"

namespace VRDA::UI::Project {
namespace {

// Expected text for a count that the purchase alters. The digits sit inside the tag already
// grouped, as in 1,233,567.
std::string Changed(const std::string& n) {
    return "<color=#6699DDFF>" + n + "</color>";
}
std::string Unchanged(const std::string& n) {
    return "<color=#606060FF>" + n + "</color>";
}

TEST(ShopSpendingTest, FreeCrystalsGoFirstAndOnlyTheCountsThatMoveAreHighlighted) {
    const struct {
        int free, paid, consume;
        std::string afterFree, afterPaid;
    } cases[] = {
        // Three card-capacity units at 50 crystals: 150 from 100 free and 80 paid.
        {100, 80, 150, Changed("0"), Changed("30")},
        {200, 0, 150, Changed("50"), Unchanged("0")},
        {150, 7, 150, Changed("0"), Unchanged("7")},
        {0, 1234567, 1000, Unchanged("0"), Changed("1,233,567")},
        {5, 5, 0, Unchanged("5"), Unchanged("5")},
        // Short of the cost, nothing is spent: never a count below zero.
        {10, 0, 50, Unchanged("10"), Unchanged("0")},
        {10, 39, 50, Unchanged("10"), Unchanged("39")},
        {10, 40, 50, Changed("0"), Changed("0")},
    };
    for (const auto& c : cases) {
        const auto spending = CrystalSpending::Spend(c.free, c.paid, c.consume);
        EXPECT_EQ(spending.afterFreeText, c.afterFree) << c.free << "/" << c.paid << " - " << c.consume;
        EXPECT_EQ(spending.afterPaidText, c.afterPaid) << c.free << "/" << c.paid << " - " << c.consume;
    }
    // The counts before the purchase are grouped too but carry no colour tag.
    const auto grouped = CrystalSpending::Spend(12345, 1000000, 1);
    EXPECT_EQ(grouped.beforeFreeText, "12,345");
    EXPECT_EQ(grouped.beforePaidText, "1,000,000");
}

TEST(ShopSpendingTest, APaidOnlyDrawTakesPaidCrystalsAloneAndAnyOtherDrawFreeOnesFirst) {
    // The 300 free crystals would cover the cost of 250, so their staying at 300 shows that the
    // flag decides, not the balance.
    const auto paidOnly = CrystalSpending::GachaRoll(300, 500, true, 250);
    EXPECT_EQ(paidOnly.afterFreeText, Unchanged("300"));
    EXPECT_EQ(paidOnly.afterPaidText, Changed("250"));

    const auto mixed = CrystalSpending::GachaRoll(300, 500, false, 250);
    EXPECT_EQ(mixed.afterFreeText, Changed("50"));
    EXPECT_EQ(mixed.afterPaidText, Unchanged("500"));

    // The 100 free crystals run out, and the other 150 come from the paid ones: 500 - 150 = 350.
    const auto intoPaid = CrystalSpending::GachaRoll(100, 500, false, 250);
    EXPECT_EQ(intoPaid.afterFreeText, Changed("0"));
    EXPECT_EQ(intoPaid.afterPaidText, Changed("350"));

    // 100 paid crystals cannot cover 250, and the free ones do not step in, so neither count
    // moves.
    const auto paidShort = CrystalSpending::GachaRoll(300, 100, true, 250);
    EXPECT_EQ(paidShort.afterFreeText, Unchanged("300"));
    EXPECT_EQ(paidShort.afterPaidText, Unchanged("100"));
}

TEST(ShopSpendingTest, TheAgeDialogOffersOnlyBirthMonthsBeforeTheCurrentMonth) {
    const auto years = BirthMonthChoices::Years(2026);
    // Both ends are included: 2026 - 1900 + 1 = 127 entries, and index 90 is 1900 + 90.
    ASSERT_EQ(years.size(), 127u);
    EXPECT_EQ(years.front(), "1900年");
    EXPECT_EQ(years[90], "1990年");
    EXPECT_EQ(years.back(), "2026年");

    const struct {
        int year, month;
        std::vector<std::string> months;
    } cases[] = {
        {2026, 3, {"1月", "2月"}},
        {2026, 1, {}},
        {2026, 12, {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月"}},
        {2025, 1, {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"}},
    };
    // The current month cuts the list only in the current year: January 2026 leaves nothing to
    // choose, while 2025 gives all twelve months with the same current month.
    for (const auto& c : cases) {
        EXPECT_EQ(BirthMonthChoices::Months(c.year, 2026, c.month), c.months) << c.year << "/" << c.month;
    }
}

}  // namespace
}  // namespace VRDA::UI::Project
