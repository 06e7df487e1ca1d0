/*
 * Fills one reward row after loading its picture. The reward's category picks the item or card
 * loader, and the widgets are written only once a picture has arrived, so a failed load can't
 * leave a new number beside an old icon. A positive bonus changes three things together: the
 * number text, its position and the bonus object.
 */
#include "ui/scene/common/AcquisitionItem.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/card/WidgetServices.h"

namespace VRDA::UI::Scene::Common {

Platform::Engine::OwnedTask<void> AcquisitionItem::Setup(
    Infrastructure::Data::Shared<Infrastructure::Data::Training::ResultRewardData> reward) {
    using Category = Infrastructure::Data::Training::ResultRewardData::Category;
    using Utility::StringUtility;
    if (!reward) {
        co_return;
    }
    const bool isBonus = reward->Bonus() > 0;
    std::shared_ptr<Platform::Assets::Sprite> picture;
    if (reward->RewardCategory() == Category::Item) {
        Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
            Card::Assets().LoadItemIcon(reward->IconResourceID());
        picture = co_await loading;
    } else if (reward->RewardCategory() == Category::Card) {
        Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
            Card::Assets().LoadCardIcon(reward->IconResourceID());
        picture = co_await loading;
    }
    // Also covers a reward that is neither item nor card, since no loader ran for it.
    if (!picture) {
        co_return;
    }
    if (m_parts.iconImage) {
        m_parts.iconImage->SetSprite(std::move(picture));
    }
    if (m_parts.numText) {
        std::string text =
            "<size=35>" + StringUtility::ConvertNumToCommaSeparatedNum(reward->Quantity()) + "</size>";
        // A quantity of 1200 with a bonus of 300 reads 1,200(300), the bonus in smaller type.
        if (isBonus) {
            text += "<size=30>(" + StringUtility::ConvertNumToCommaSeparatedNum(reward->Bonus()) + ")</size>";
        }
        m_parts.numText->SetText(std::move(text));
        Platform::Engine::Transform& transform = m_parts.numText->GetTransform();
        Platform::Engine::Vector3 position = transform.LocalPosition();
        // Set in both cases, so a reused row moves back to 0 when its next reward has no bonus; y
        // and z are kept.
        position.x = isBonus ? BONUS_NUM_TEXT_X : 0;
        transform.SetLocalPosition(position);
    }
    if (m_parts.bonus) {
        m_parts.bonus->SetActive(isBonus);
    }
}

}  // namespace VRDA::UI::Scene::Common
