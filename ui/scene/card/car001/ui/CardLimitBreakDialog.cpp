/*
 * Fills the limit-break dialog with the current cap, the cap after the operation, and the item
 * cost. SetCard loads the card icon first and the item icon second, then writes the texts in one
 * of two forms, depending on whether any limit breaks remain. The same branch decides whether the
 * right button can be pressed. The dialog itself performs no limit break.
 */
#include "ui/scene/card/car001/ui/CardLimitBreakDialog.h"

#include <cstdio>

#include "infrastructure/data/item/ItemData.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/card/car001/CardTiles.h"
#include "ui/scene/card/car001/ui/DialogTexts.h"
#include "ui/scene/common/card/StrengthenCardIcon.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/shell/project/AssetLoader.h"

namespace VRDA::UI::Scene::Card::CAR001::UI {
namespace {

using Utility::StringUtility;

}  // namespace

// Turns a colour into the hex form that rich-text tags use. Bytes 255, 128 and 0 give "#FF8000";
// alpha is dropped.
std::string CardLimitBreakDialog::HexOf(Platform::UI::Color color) {
    const Platform::UI::Color32 c = color.ToColor32();
    // Exactly the size needed: the hash sign, six digits and the terminating zero.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", c.r, c.g, c.b);
    return hex;
}

void CardLimitBreakDialog::OnInit() {
    SetLeftButtonText("キャンセル");
    SetRightButtonText("上限突破");
    SetTitle("上限突破");
    RegisterClickLeftButtonCallback([this] {
        Close();
        return Platform::Tasks::CompletedTask();
    });
}

// Has no result to report: with a null record it returns and leaves the dialog as it was. The
// records are held by value because they are read again after the icon loads.
Platform::Engine::OwnedTask<void> CardLimitBreakDialog::SetCard(DetailRecord detailData, CardRecord cardData,
                                                                InfoRecord info) {
    if (!detailData || !cardData || !info) {
        co_return;
    }
    Project::AssetLoader& assets = Common::Card::Assets();
    if (m_parts.cardIcon) {
        m_parts.cardIcon->SetCardData(cardData);
        // The tile leaves its stage to its owner, and this one shows the card as the list does.
        m_parts.cardIcon->SetAwakenIcon(cardData->AwakeningCount());
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> icon = assets.LoadCardIcon(IconIdOf(*cardData));
    auto picture = co_await icon;
    if (m_parts.cardIcon) {
        m_parts.cardIcon->SetCardIcon(picture);
    }
    // A reference into info, which this coroutine keeps alive across the waits. The item may be
    // null.
    const auto& material = info->MaterialItemData();
    if (material) {
        Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> item =
            assets.LoadItemIcon(material->ThumbnailResourseID());
        auto itemPicture = co_await item;
        if (m_parts.itemImage) {
            m_parts.itemImage->SetSprite(itemPicture);
        }
    }
    // Without an item record the holding counts as 0, so any positive requirement disables the
    // button.
    const std::int32_t held = material ? material->Quantity() : 0;
    const std::int32_t need = info->RequireItemNum();
    const Platform::UI::Color plain = m_parts.defaultTextColor;
    WriteText(m_parts.nameText, detailData->CrownName(), plain);
    // Two caps are in play: the detail record has the present one, and info has the one after the
    // break. With 60 and 70, the "before" text reads 60 and the "after" text 70.
    WriteText(m_parts.beforeLevelText, std::to_string(detailData->MaxLevel()), plain);
    WriteText(m_parts.beforeHaveText, StringUtility::ConvertNumToCommaSeparatedNum(held), plain);
    Platform::UI::Button* right = GetButtonParts().rightButton;
    if (info->RemainCount() > 0) {
        // The number alone takes the red colour, through a tag closed right after it. The rest of
        // the sentence keeps the colour passed as the last argument.
        WriteText(m_parts.limitBreakCountText,
                  std::string(REMAIN_FORMAT_HEAD) + HexOf(m_parts.redTextColor) + ">" +
                      std::to_string(info->RemainCount()) + "</color>回上限突破可能",
                  m_parts.limitbreakCntTextColor);
        WriteText(m_parts.requiredText, std::to_string(need), m_parts.redTextColor);
        WriteText(m_parts.afterLevelText, std::to_string(info->MaxLevel()), m_parts.redTextColor);
        // Holding 5 with 3 needed leaves "2" and enables the button. Holding 2 leaves "0", not a
        // negative number, and disables it.
        const bool enough = held >= need;
        WriteText(m_parts.afterHaveText,
                  enough ? StringUtility::ConvertNumToCommaSeparatedNum(held - need) : "0",
                  m_parts.blueTextColor);
        if (right) {
            right->SetInteractable(enough);
        }
    } else {
        WriteText(m_parts.limitBreakCountText, FULLY_BROKEN, m_parts.redTextColor);
        WriteText(m_parts.afterLevelText, "-", plain);
        // Repeats the displayed holding because nothing can be spent. This relies on
        // beforeHaveText having been written above.
        WriteText(m_parts.afterHaveText, m_parts.beforeHaveText ? m_parts.beforeHaveText->GetText() : "",
                  plain);
        WriteText(m_parts.requiredText, "-", plain);
        if (right) {
            right->SetInteractable(false);
        }
    }
}

}  // namespace VRDA::UI::Scene::Card::CAR001::UI
