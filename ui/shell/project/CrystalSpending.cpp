/*
 * Works out what a spending would leave and formats it for display. Both entry points start from
 * Before, derive the after counts, through FreeFirst unless the draw is paid-only, and then colour
 * each count by whether it changed. Sums and differences are taken in 64 bits.
 */
#include "ui/shell/project/CrystalSpending.h"

#include "ui/common/utility/StringUtility.h"

namespace VRDA::UI::Project {
namespace {

using Utility::StringUtility;

std::string Coloured(std::int32_t value, bool changed) {
    return std::string(changed ? CrystalSpending::CHANGED_COLOR : CrystalSpending::UNCHANGED_COLOR) +
           StringUtility::ConvertNumToCommaSeparatedNum(value) + "</color>";
}

// Fills the before texts only; the after counts stay 0 until the caller sets them.
CrystalSpending Before(std::int32_t freeCrystal, std::int32_t paidCrystal) {
    CrystalSpending spending;
    spending.beforeFreeText = StringUtility::ConvertNumToCommaSeparatedNum(freeCrystal);
    spending.beforePaidText = StringUtility::ConvertNumToCommaSeparatedNum(paidCrystal);
    return spending;
}

// Wider than the counts, so that a large consumption cannot overflow the rest.
struct Split {
    std::int64_t rest;
    std::int32_t afterFree;
    std::int32_t afterPaid;
};

// With 100 free, 500 paid and 300 to consume, rest is -200, so free drops to 0 and paid to 300.
// Consuming 60 instead leaves rest 40: free 40, paid untouched.
Split FreeFirst(std::int32_t freeCrystal, std::int32_t paidCrystal, std::int32_t consume) {
    if (!CrystalSpending::Covers(freeCrystal, paidCrystal, consume)) {
        // A rest of 0 marks the paid count as untouched for Spend, which colours it by the sign of
        // rest.
        return {0, freeCrystal, paidCrystal};
    }
    const std::int64_t rest = static_cast<std::int64_t>(freeCrystal) - consume;
    if (rest >= 0) {
        return {rest, static_cast<std::int32_t>(rest), paidCrystal};
    }
    // Adding the negative rest takes the shortfall from the paid crystals; Covers has made sure
    // the result is not below zero.
    return {rest, 0, static_cast<std::int32_t>(paidCrystal + rest)};
}

}  // namespace

bool CrystalSpending::Covers(std::int32_t freeCrystal, std::int32_t paidCrystal, std::int32_t consume) {
    return static_cast<std::int64_t>(freeCrystal) + paidCrystal >= consume;
}

CrystalSpending CrystalSpending::Spend(std::int32_t freeCrystal, std::int32_t paidCrystal,
                                       std::int32_t consume) {
    CrystalSpending spending = Before(freeCrystal, paidCrystal);
    const Split split = FreeFirst(freeCrystal, paidCrystal, consume);
    spending.afterFree = split.afterFree;
    spending.afterPaid = split.afterPaid;
    spending.afterFreeText = Coloured(split.afterFree, split.afterFree != freeCrystal);
    spending.afterPaidText = Coloured(split.afterPaid, split.rest < 0);
    return spending;
}

CrystalSpending CrystalSpending::GachaRoll(std::int32_t freeCrystal, std::int32_t paidCrystal,
                                           bool isPaidOnlyGacha, std::int32_t consume) {
    CrystalSpending spending = Before(freeCrystal, paidCrystal);
    if (isPaidOnlyGacha) {
        const std::int64_t rest = static_cast<std::int64_t>(paidCrystal) - consume;
        spending.afterFree = freeCrystal;
        // Free crystals cannot fill the gap here: with 1000 free, 50 paid and 100 to consume, both
        // counts stay as they are.
        spending.afterPaid = rest < 0 ? paidCrystal : static_cast<std::int32_t>(rest);
    } else {
        const Split split = FreeFirst(freeCrystal, paidCrystal, consume);
        spending.afterFree = split.afterFree;
        spending.afterPaid = split.afterPaid;
    }
    spending.afterFreeText = Coloured(spending.afterFree, spending.afterFree != freeCrystal);
    spending.afterPaidText = Coloured(spending.afterPaid, spending.afterPaid != paidCrystal);
    return spending;
}

}  // namespace VRDA::UI::Project
