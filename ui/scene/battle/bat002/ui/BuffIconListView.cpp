/*
 * Turns a buff's icon ids into a row of sprites from the asset cache. SetBuff works out each
 * icon's offset from its index and side, and CreateIcon makes the object under the root, sizes it,
 * places it and gives it its sprite.
 */
#include "ui/scene/battle/bat002/ui/BuffIconListView.h"

#include "infrastructure/data/fight/BuffData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Image.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {

void BuffIcon::SetSprite(std::shared_ptr<Platform::Assets::Sprite> sprite) {
    if (m_image != nullptr)
        m_image->SetSprite(std::move(sprite));
}

void BuffIconListView::SetBuff(const Infrastructure::Data::Fight::BuffData& buff) {
    const auto& ids = buff.IconResourceIdList();
    const int n = static_cast<int>(ids.size());
    // With three ids the player's side gets x 0, 30, 60 and the enemy's side -60, -30, 0, so the
    // first id sits at 0 on both. Icons are 60 wide but 30 apart, so neighbours overlap and the
    // creation order decides which one is seen whole.
    if (!m_parts.isEnemy) {
        for (int i = 0; i < n; ++i)
            CreateIcon(ids[static_cast<std::size_t>(i)], ICON_SPACE * static_cast<float>(i));
    } else {
        // The first icon is made last, so it lies on top.
        for (int i = n - 1; i >= 0; --i)
            CreateIcon(ids[static_cast<std::size_t>(i)], -ICON_SPACE * static_cast<float>(i));
    }
}

void BuffIconListView::CreateIcon(const std::string& resourceId, float posX) {
    // Must stay ahead of Instantiate, whose result is used below without a null check.
    if (m_parts.root == nullptr || !Platform::Engine::Templates::Contains(m_parts.buffIconTemplate))
        return;
    Platform::Engine::GameObject* icon =
        Platform::Engine::Templates::Instantiate(m_parts.buffIconTemplate, m_parts.root);
    if (Platform::Engine::RectTransform* rect = icon->GetRectTransform())
        rect->SetSizeDelta(ICON_SIZE);
    icon->GetTransform().SetLocalPosition({posX, 0, 0});
    if (auto* view = icon->GetComponent<BuffIcon>())
        view->SetSprite(Project::SceneRoot::I()->Asset()->GetSpriteFromCache(resourceId));
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
