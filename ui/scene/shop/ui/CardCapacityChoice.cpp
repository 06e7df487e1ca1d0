/*
 * Turns a shop record and a chosen quantity into the texts and button states of the card-capacity
 * purchase. ChooseCardCapacity does the sums and asks the two affordability checks which buttons
 * and warnings apply.
 */
#include "ui/scene/shop/ui/CardCapacityChoice.h"

#include "ui/common/utility/StringUtility.h"

namespace VRDA::UI::Scene::Shop::UI {
namespace {

using Infrastructure::Data::Shop::CardCapacityShopInfoData;

// Widened before adding, so two large balances cannot overflow a 32-bit sum.
std::int64_t Crystals(const CardCapacityShopInfoData& data) {
    return std::int64_t{data.FreeCrystalQuantity()} + data.PaidCrystalQuantity();
}

std::string Grouped(std::int64_t value) {
    return ::VRDA::UI::Utility::StringUtility::ConvertNumToCommaSeparatedNum(value);
}

std::string Tagged(const char* tag, const std::string& value) {
    return tag + value + CLOSE_COLOR_TAG;
}

}  // namespace

bool CanAffordOne(const CardCapacityShopInfoData& data) {
    return data.Stock() != 0 && Crystals(data) >= data.Price();
}

// At price 100 and quantity 2 this needs 300 crystals. The stock is compared for equality, so the
// limit holds only if the quantity rises one at a time.
bool CanAddAnother(const CardCapacityShopInfoData& data, std::int32_t quantity) {
    return Crystals(data) >= std::int64_t{data.Price()} * (std::int64_t{quantity} + 1) &&
           data.Stock() != quantity;
}

CardCapacityChoice ChooseCardCapacity(const CardCapacityShopInfoData& data, std::int32_t quantity) {
    const std::int64_t n = quantity;
    const bool chosen = quantity != 0;
    const char* blue = chosen ? BLUE_COLOR_TAG : GREY_COLOR_TAG;
    const char* pink = chosen ? PINK_COLOR_TAG : GREY_COLOR_TAG;
    const std::int64_t spent = n * data.Price();
    // With stock 5, capacity 100, 10 added per unit, price 50, 300 crystals and quantity 2, the
    // after values are stock 3, capacity 120, cost 100 and 200 crystals left.
    CardCapacityChoice choice{
        .beforeChangeNumber = std::to_string(data.Stock()),
        .afterChangeNumber = Tagged(blue, std::to_string(data.Stock() - n)),
        .beforeCardCapacity = std::to_string(data.CurrentCapacity()),
        .afterCardCapacity = Tagged(pink, std::to_string(data.CurrentCapacity() + n * data.AddCapacity())),
        .necessaryCrystal = Tagged(pink, Grouped(spent)),
        .beforePossessionCrystal = Grouped(Crystals(data)),
        .afterPossessionCrystal = Tagged(blue, Grouped(Crystals(data) - spent)),
    };
    const bool affordable = CanAffordOne(data);
    if (!chosen) {
        // Nothing chosen yet: a stock of 0 says so; crystals short of one unit only lower the frame.
        choice.plusUsable = affordable;
        choice.warningShown = data.Stock() == 0;
        choice.frameAtWarning = !affordable;
        return choice;
    }
    const bool another = CanAddAnother(data, quantity);
    // Not checked against the balance again: the plus button is what keeps the quantity within
    // reach.
    choice.confirmUsable = true;
    choice.minusUsable = true;
    choice.plusUsable = another;
    // Appears as soon as no further unit is possible, although the chosen quantity can still be
    // bought.
    choice.warningShown = !another;
    choice.frameAtWarning = !another;
    return choice;
}

}  // namespace VRDA::UI::Scene::Shop::UI
