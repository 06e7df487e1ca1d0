/*
 * Gives the dialog its fixed title and closing button in OnInit, and writes the crystal counts
 * each time SetCrystal is called.
 */
#include "ui/shell/project/CrystalPurchaseCompleteDialog.h"

#include <string>

#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"

namespace VRDA::UI::Project {
namespace {

using Utility::StringUtility;

void Write(Platform::UI::Text* text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

}  // namespace

void CrystalPurchaseCompleteDialog::OnInit() {
    SetTitle("購入完了");
    SetEnableAutoDestroy(true);
    SetButtonText("閉じる");
    // Not a coroutine: it closes at once and hands back a finished task, so the click has nothing
    // left to wait for.
    RegisterClickButtonCallback([this]() -> Platform::Task<void> {
        Close();
        return Platform::Tasks::CompletedTask();
    });
}

void CrystalPurchaseCompleteDialog::SetCrystal(std::int32_t paid, std::int32_t free, bool isAddFree) {
    // This text gets the sum of both kinds: 1200 paid and 300 free show as 1500, grouped. The sum
    // is widened first, since two large 32-bit counts could overflow.
    Write(m_completeParts.allFreeCrystalText,
          StringUtility::ConvertNumToCommaSeparatedNum(static_cast<std::int64_t>(paid) + free));
    Write(m_completeParts.paidCrystalText, StringUtility::ConvertNumToCommaSeparatedNum(paid));
    Write(m_completeParts.freeCrystalText, std::string(isAddFree ? ADDED_FREE_COLOR : KEPT_FREE_COLOR) +
                                               StringUtility::ConvertNumToCommaSeparatedNum(free) +
                                               "</color>");
}

}  // namespace VRDA::UI::Project
