#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/data/shop/CardCapacityShopInfoData.h"

namespace VRDA::UI::Scene::Shop::UI {

inline constexpr const char* GREY_COLOR_TAG = "<color=#606060FF>";
inline constexpr const char* BLUE_COLOR_TAG = "<color=#6699DDFF>";
inline constexpr const char* PINK_COLOR_TAG = "<color=#BB4DA0FF>";
inline constexpr const char* CLOSE_COLOR_TAG = "</color>";

// The card-capacity dialog's texts and buttons as they follow from the shop data and the units
// chosen. Prices times quantities and the two crystal counts are summed in 64 bits: the server's
// values may each sit near the 32-bit limit.
struct CardCapacityChoice {
    std::string beforeChangeNumber;
    std::string afterChangeNumber;
    std::string beforeCardCapacity;
    std::string afterCardCapacity;
    std::string necessaryCrystal;
    std::string beforePossessionCrystal;
    std::string afterPossessionCrystal;
    bool confirmUsable = false;
    bool minusUsable = false;
    bool plusUsable = false;
    bool warningShown = false;
    // The crystal frame sits at its lower, warning height.
    bool frameAtWarning = false;
};

// One unit can be bought at all: stock left and the crystals pay for it.
bool CanAffordOne(const Infrastructure::Data::Shop::CardCapacityShopInfoData& data);
// One unit more than `quantity` is in stock and paid for.
bool CanAddAnother(const Infrastructure::Data::Shop::CardCapacityShopInfoData& data, std::int32_t quantity);

CardCapacityChoice ChooseCardCapacity(const Infrastructure::Data::Shop::CardCapacityShopInfoData& data,
                                      std::int32_t quantity);

}  // namespace VRDA::UI::Scene::Shop::UI
