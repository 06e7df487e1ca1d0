#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/gacha/GachaGroupData.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"

namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Gacha::GAC001::UI {

// The full-screen background of one gacha group.
class GachaBg final : public Platform::Engine::Component {
public:
    explicit GachaBg(Platform::UI::Image* image) : m_Image(image) {}

    // Without a sprite the image keeps its template picture.
    void Init(const Infrastructure::Data::Gacha::GachaGroupData& gachaGroupData,
              std::shared_ptr<Platform::Assets::Sprite> bgSprite);
    std::int32_t ID() const noexcept { return m_id; }
    Platform::UI::Image* Image() const noexcept { return m_Image; }

private:
    std::int32_t m_id = 0;
    Platform::UI::Image* m_Image;
};

// The backgrounds of every group; the selected group's alone is shown.
class GachaBgGroup final : public Platform::Engine::Component {
public:
    explicit GachaBgGroup(std::string bgTemplate) : m_bgTemplate(std::move(bgTemplate)) {}

    // Null when the group names a background the asset cache does not hold.
    GachaBg* AddBg(const Infrastructure::Data::Gacha::GachaGroupData& gachaGroupData);
    void SetDisplayBg(std::int32_t gachaId);
    const std::vector<GachaBg*>& GachaBgList() const noexcept { return m_gachaBgList; }

private:
    std::string m_bgTemplate;
    std::vector<GachaBg*> m_gachaBgList;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI
