#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "infrastructure/data/fight/FighterResourceData.h"
#include "platform/engine/Component.h"
#include "ui/shell/defines/FightConstant.h"

namespace Platform::Animation {
class Animator;
class ParticleSystem;
}  // namespace Platform::Animation
namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class Button;
class Image;
class Slider;
}  // namespace Platform::UI
namespace VRDA::Infrastructure::Data::Fight {
class BuffData;
}

namespace VRDA::UI::Scene::Battle::BAT002::UI {

class BuffIconListView;
class SpecialSkillGauge;

// The yell gauge of a panel.
class FriendshipGauge : public Platform::Engine::Component {
public:
    void SetSlider(Platform::UI::Slider* slider) noexcept { m_slider = slider; }
    void UpdateGauge(std::int32_t gauge);

private:
    Platform::UI::Slider* m_slider = nullptr;
};

// One fighter's panel beside the stage: the face that follows the fight, the sp gauge, the
// buff icons, and on the player's side the yell gauge, its effects and the yell-target frame.
class FighterStatusView : public Platform::Engine::Component {
public:
    using FaceType = Defines::FightConstant::FaceType;
    using Record = Infrastructure::Data::Fight::FighterResourceData;

    static constexpr const char* YELL_TAP_HEART_ANIMATION_NAME = "tap";

    struct Parts {
        Platform::UI::Button* tapButton = nullptr;
        Platform::UI::Image* fighterImage = nullptr;
        BuffIconListView* buffIconListView = nullptr;
        FriendshipGauge* friendshipGauge = nullptr;  // enemy panels have none
        SpecialSkillGauge* specailSkillGauge = nullptr;
        Platform::Animation::ParticleSystem* yellUpEffect = nullptr;
        Platform::Animation::ParticleSystem* yellMaxEffect = nullptr;
        Platform::Engine::GameObject* yellMaxCircleEffect = nullptr;  // enemy panels have none
        Platform::Engine::GameObject* frameNormal = nullptr;
        Platform::Engine::GameObject* frameSelected = nullptr;
        Platform::Engine::GameObject* coverFrameNormal = nullptr;
        Platform::Engine::GameObject* coverFrameSelected = nullptr;
        Platform::UI::Image* maskImage = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> defaultMaskSprite;
        std::shared_ptr<Platform::Assets::Sprite> selectedMaskSprite;
        Platform::Engine::GameObject* overlayImage = nullptr;
        Platform::Animation::Animator* heartAnimator = nullptr;
    };
    // Hides the ring effect and empties the yell gauge, as a new panel shows them.
    void SetParts(Parts parts);
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(std::shared_ptr<const Record> fighterResourceData, std::int32_t power);
    // A face id that is empty or not in the cache leaves the face as it is.
    void ChangeFace(FaceType faceType);
    void RevertFace() { ChangeFace(m_revertFaceType); }
    void SetSpecialSkillGauge(std::int32_t gauge);
    void SetBuff(const Infrastructure::Data::Fight::BuffData& buff);
    void UpdateYellGaugeAndPlayEffect(std::int32_t gauge);
    void SwitchToYellTarget(bool isTarget);
    void Dead();
    void RegisterClickFighterUIEvent(std::function<void()> action);

    SpecialSkillGauge* SSPGauge() const noexcept { return m_parts.specailSkillGauge; }
    // Absent for a fighter whose record holds no yell lines.
    const std::optional<Infrastructure::Data::List<Record::YellData>>* YellDataList() const;
    // The face drawn now (the last that changed the picture).
    FaceType ShownFace() const noexcept { return m_shownFace; }
    FaceType RevertFaceType() const noexcept { return m_revertFaceType; }

private:
    Parts m_parts;
    FaceType m_revertFaceType = FaceType::Normal;
    FaceType m_shownFace = FaceType::None;
    std::shared_ptr<const Record> m_fighterResourceData;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
