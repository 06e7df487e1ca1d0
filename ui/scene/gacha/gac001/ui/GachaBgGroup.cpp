/*
 * Builds one background per gacha group from a template and shows the one whose id is asked for.
 * AddBg copies the template, looks up the picture, fills the copy through GachaBg::Init and only
 * then lists it. SetDisplayBg works on that list alone, so a group has to be added before it can
 * be shown.
 */
#include "ui/scene/gacha/gac001/ui/GachaBgGroup.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Image.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Gacha::GAC001::UI {

void GachaBg::Init(const Infrastructure::Data::Gacha::GachaGroupData& gachaGroupData,
                   std::shared_ptr<Platform::Assets::Sprite> bgSprite) {
    m_id = gachaGroupData.ID();
    if (bgSprite && m_Image) {
        m_Image->SetSprite(std::move(bgSprite));
    }
}

GachaBg* GachaBgGroup::AddBg(const Infrastructure::Data::Gacha::GachaGroupData& gachaGroupData) {
    Platform::Engine::GameObject* copy =
        Platform::Engine::Templates::Instantiate(m_bgTemplate, &GetGameObject());
    std::shared_ptr<Platform::Assets::Sprite> sprite;
    // An empty resource id is no failure: the lookup is skipped and Init leaves the template
    // picture in place.
    if (!gachaGroupData.BgResourceID().empty()) {
        const Project::SceneRoot* root = Project::SceneRoot::I();
        sprite = root && root->Asset() ? root->Asset()->GetSpriteFromCache(gachaGroupData.BgResourceID())
                                       : nullptr;
        if (!sprite) {
            copy->SetActive(false);
            return nullptr;
        }
    }
    auto* bg = copy->GetComponent<GachaBg>();
    if (!bg) {
        return nullptr;
    }
    bg->Init(gachaGroupData, std::move(sprite));
    copy->SetActive(true);
    m_gachaBgList.push_back(bg);
    return bg;
}

void GachaBgGroup::SetDisplayBg(std::int32_t gachaId) {
    for (GachaBg* bg : m_gachaBgList) {
        // Each listed background is switched on or off, so an id that matches none hides them all.
        bg->GetGameObject().SetActive(bg->ID() == gachaId);
    }
}

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI
