#pragma once

#include <cstdint>
#include <string>

namespace VRDA::UI::Project {

// The four counts a crystal-spending confirmation shows: before as plain grouped numbers, after with
// the colour that tells a changed count from an unchanged one. Free crystals go first; the server
// does the real spending.
struct CrystalSpending {
    static constexpr const char* UNCHANGED_COLOR = "<color=#606060FF>";
    static constexpr const char* CHANGED_COLOR = "<color=#6699DDFF>";

    std::int32_t afterFree = 0;
    std::int32_t afterPaid = 0;
    std::string beforeFreeText;
    std::string beforePaidText;
    std::string afterFreeText;
    std::string afterPaidText;

    // Whether the crystals held pay for consume, free ones first.
    static bool Covers(std::int32_t freeCrystal, std::int32_t paidCrystal, std::int32_t consume);

    // A recovery or card-capacity purchase: free crystals first, the rest from the paid ones. A
    // spending the crystals do not cover leaves both counts as they are: nothing can be spent, and
    // a count below zero is no count the player could hold.
    static CrystalSpending Spend(std::int32_t freeCrystal, std::int32_t paidCrystal, std::int32_t consume);
    // A gacha draw: a paid-only draw takes paid crystals alone, and so must be covered by them.
    static CrystalSpending GachaRoll(std::int32_t freeCrystal, std::int32_t paidCrystal, bool isPaidOnlyGacha,
                                     std::int32_t consume);
};

}  // namespace VRDA::UI::Project
