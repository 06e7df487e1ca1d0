#pragma once

#include <memory>
#include <string>

#include "infrastructure/data/event/EventRewardData.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "platform/ui/Color.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Event::EVE001::UI {

// One ranking reward tier: its crown and rank range in the grade's colour, its border points, and its
// items two to a line, the panels sized to the lines.
class RankingReward final : public Platform::Engine::Component {
public:
    using Sprite = std::shared_ptr<Platform::Assets::Sprite>;

    const int REWARD_LINE_ITEM_COUNT = 2;
    const float REWARD_BASE_HEIGHT = 235;
    const float REWARD_HEIGHT = 153;

    struct Parts {
        Platform::Engine::RectTransform* myPanelRectTramsform = nullptr;
        Platform::Engine::RectTransform* basePanelRectTramsform = nullptr;
        Platform::UI::Text* rankingText = nullptr;
        Platform::UI::Text* borderText = nullptr;
        Platform::UI::Image* crownImage = nullptr;
        Platform::Engine::GameObject* rewardContent = nullptr;
        Sprite crownGold;
        Sprite crownSilver;
        Sprite crownBrown;
        Sprite crownWhite;
        Platform::UI::Color fontGold;
        Platform::UI::Color fontSilver;
        Platform::UI::Color fontBrown;
        Platform::UI::Color fontWhite;
        std::string rewardItemPrefab;
    };

    explicit RankingReward(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // False at the first item whose icon cannot be had.
    Platform::Engine::OwnedTask<bool> Initialize(
        Infrastructure::Data::Event::EventRewardData::RankingRewardData rankingRewardData);

    // "<size=35>1～10位</size><size=25>（上位0.5％）</size>"
    static std::string RankText(const Infrastructure::Data::Event::EventRewardData::RankingRewardData& tier);
    float HeightFor(int itemCount) const;

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Event::EVE001::UI
