#pragma once

#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/gacha/GachaData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Gacha::GAC001::UI {

// One draw button: its face by the kind of draw, the price, and a balloon with the gacha's line.
class GachaRollButton final : public Platform::Engine::Component {
public:
    static constexpr float BALLOON_MIN_WIDTH = 160;
    static constexpr float BALLOON_MAX_WIDTH = 400;
    static constexpr float BALLOON_SIDE_PADDING = 50;

    using ClickCallback = std::function<Platform::Task<void>()>;

    struct Parts {
        Platform::UI::Image* buttonImage = nullptr;
        // Absent on a template without a price.
        Platform::UI::Text* requireQuantityText = nullptr;
        Platform::Engine::GameObject* balloonObject = nullptr;
        Platform::UI::Text* balloonText = nullptr;
    };

    explicit GachaRollButton(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(const Infrastructure::Data::Gacha::GachaData& gachaData,
              std::shared_ptr<Platform::Assets::Sprite> buttonSprite);
    void RegisterClickButtonCallback(ClickCallback callback) {
        m_onClickButtonCallback = std::move(callback);
    }
    void SetActiveBalloon(bool isActive);
    // The balloon takes the text's width and the padding, within the minimum and the maximum.
    void SetBalloonText(const std::string& text);
    static float BalloonWidth(float preferredTextWidth);

    Platform::Engine::OwnedTask<void> OnClickButton();

private:
    Parts m_parts;
    ClickCallback m_onClickButtonCallback;
};

// The row of draw buttons; the faces of the six kinds of draw are set on the template.
class GachaRollButtonGroup final : public Platform::Engine::Component {
public:
    struct Parts {
        std::shared_ptr<Platform::Assets::Sprite> oneDayOncePaidSprite{};
        std::shared_ptr<Platform::Assets::Sprite> oncePaidSprite{};
        std::shared_ptr<Platform::Assets::Sprite> tenContinuePaidSprite{};
        std::shared_ptr<Platform::Assets::Sprite> onceSprite{};
        std::shared_ptr<Platform::Assets::Sprite> tenContinueSprite{};
        std::shared_ptr<Platform::Assets::Sprite> onceTicketSprite{};
        std::string gachaRollButtonTemplate{};
    };

    explicit GachaRollButtonGroup(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // A new button first among the group's children, so that buttons added in order stand in the
    // reverse order.
    GachaRollButton* AddGachaRollButton(const Infrastructure::Data::Gacha::GachaData& gachaData);
    // The face of a draw; none for a payment the group does not know.
    std::shared_ptr<Platform::Assets::Sprite> SpriteOf(
        const Infrastructure::Data::Gacha::GachaData& gachaData) const;
    void Clear();

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI
