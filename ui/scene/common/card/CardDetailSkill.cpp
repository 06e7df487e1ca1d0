/*
 * Fills one skill row after its icon has loaded. The load is awaited before any part of the row is
 * touched, so a failed load leaves the old icon and texts in place. Release later unloads by the
 * resource ID that SetSkill stored.
 */
#include "ui/scene/common/card/CardDetailSkill.h"

#include <utility>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/common/card/WidgetServices.h"

namespace VRDA::UI::Scene::Common::Card {

Platform::Engine::OwnedTask<bool> CardDetailSkill::SetSkill(
    Infrastructure::Data::Shared<Infrastructure::Data::Card::SkillData> skill, bool isDescript) {
    if (!skill) {
        co_return false;
    }
    // Stored before the wait, so ResourceID and Release already refer to this icon while it is
    // loading.
    m_resourceID = skill->IconResourceID();
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading = Assets().LoadSkillIcon(m_resourceID);
    std::shared_ptr<Platform::Assets::Sprite> picture = co_await loading;
    if (!picture) {
        co_return false;
    }
    if (m_parts.skillImage) {
        m_parts.skillImage->SetSprite(std::move(picture));
        m_parts.skillImage->SetNativeSize();
    }
    // A locked skill reads Lv.1 whatever level its record holds, with the locked note and the
    // disabled colour to match.
    const std::string level = isDescript ? "Lv." + std::to_string(skill->Level()) : std::string("Lv.1");
    const std::string description = isDescript ? skill->Descript() : std::string(LOCKED_DESCRIPTION);
    const Platform::UI::Color color = isDescript ? m_parts.enableColor : m_parts.desableColor;
    for (auto [text, value] :
         {std::pair{m_parts.levelText, &level}, std::pair{m_parts.descriptText, &description}}) {
        if (text) {
            text->SetText(*value);
            text->SetColor(color);
        }
    }
    co_return true;
}

void CardDetailSkill::Release() {
    if (!m_resourceID.empty()) {
        Assets().Unload(m_resourceID);
    }
}

}  // namespace VRDA::UI::Scene::Common::Card
