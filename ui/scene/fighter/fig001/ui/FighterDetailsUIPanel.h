#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/fighter/DetailData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class RectTransform;
class Transform;
}  // namespace Platform::Engine
namespace Platform::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

// One fighter's details: name, rank with the highest rank and a progress gauge, the experience to
// the next rank, status, intimacy, the two signature attacks and the large picture, with the partner,
// profile and interaction buttons and the arrows to the previous and next fighter. The partner button
// talks to the server itself; the rest goes to the scene manager's callbacks.
class FighterDetailsUIPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using SpritePtr = std::shared_ptr<Platform::Assets::Sprite>;
    using Callback = std::function<Platform::Task<void>()>;
    using FighterCallback = std::function<Platform::Task<void>(std::int32_t fighterId)>;

    static constexpr float CHARACTER_MOVE_TIME = TRANSITION_DURATION;

    struct Parts {
        Platform::UI::Image* fighter = nullptr;
        Platform::UI::Text* rankText = nullptr;
        Platform::UI::Text* maxRankText = nullptr;
        Platform::Engine::RectTransform* nextExperienceGaugeMask = nullptr;
        Platform::UI::Text* nextExperienceText = nullptr;
        Platform::UI::Text* hpText = nullptr;
        Platform::UI::Text* attackText = nullptr;
        Platform::UI::Text* agiText = nullptr;
        Platform::UI::Text* intimacyText = nullptr;
        Platform::UI::Text* spAttack01Text = nullptr;
        Platform::UI::Text* spAttack01MessageText = nullptr;
        Platform::UI::Text* spAttack02Text = nullptr;
        Platform::UI::Text* spAttack02MessageText = nullptr;
        Platform::UI::Text* fighterNameText = nullptr;
        Platform::UI::Image* partnerButtonImage = nullptr;
        SpritePtr partnerOnSprite{};
        SpritePtr partnerOffSprite{};
        Platform::Engine::Transform* characterRootObj = nullptr;
        Platform::UI::CanvasGroup* characterCanvasGroup = nullptr;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // The share of the gauge the progress to the next rank fills: 1 once nothing is left to earn, else
    // the part of the rank's span earned (0 for a span of 0 or less), in single precision, within 0..1.
    static float GaugeFill(const Infrastructure::Data::Fighter::StatusData& status);

    void Initialize(std::int32_t fighterId, std::string fighterName, bool isPartner,
                    const Infrastructure::Data::Fighter::DetailData& detailData, SpritePtr characterSprite);
    // As Initialize, keeping the partner flag the panel shows.
    void InitializeBackScene(std::int32_t fighterId, std::string fighterName,
                             const Infrastructure::Data::Fighter::DetailData& detailData,
                             SpritePtr characterSprite);
    // Records the gauge's full width; once, while it still has its template width.
    void SetMeterWidth();
    Platform::Engine::OwnedTask<void> ShowCharacter();
    Platform::Engine::OwnedTask<void> HideCharacter();
    std::int32_t GetFighterID() const noexcept { return m_fighterId; }
    std::int64_t GetIntimacy() const noexcept { return m_intimacy; }
    bool IsPartner() const noexcept { return m_isPartner; }

    void RegisterClickAlternatingCurrentButtonCallback(FighterCallback callback) {
        m_onClickAlternatingCurrentButtonCallback = std::move(callback);
    }
    void RegisterClickProfileButtonCallback(Callback callback) {
        m_onClickProfileButtonCallback = std::move(callback);
    }
    void RegisterClickRightArrowButtonCallback(Callback callback) {
        m_onClickRightArrowButtonCallback = std::move(callback);
    }
    void RegisterClickLeftArrowButtonCallback(Callback callback) {
        m_onClickLeftArrowButtonCallback = std::move(callback);
    }

    Platform::Engine::OwnedTask<void> OnClickOnClickAlternatingCurrentButton();
    Platform::Engine::OwnedTask<void> OnClickProfileButton();
    Platform::Engine::OwnedTask<void> OnClickPartnerButton();
    Platform::Engine::OwnedTask<void> OnClickRightArrowButton();
    Platform::Engine::OwnedTask<void> OnClickLeftArrowButton();
    Platform::Engine::OwnedTask<void> RegisterPartner();
    Platform::Engine::OwnedTask<void> UnregisterPartner();

private:
    Platform::Engine::OwnedTask<void> Run(Callback callback);
    Platform::Engine::OwnedTask<void> SendPartner(bool isRegister);
    void ShowPartner();

    Parts m_parts;
    FighterCallback m_onClickAlternatingCurrentButtonCallback;
    Callback m_onClickProfileButtonCallback;
    Callback m_onClickRightArrowButtonCallback;
    Callback m_onClickLeftArrowButtonCallback;
    std::int32_t m_fighterId = 0;
    bool m_isPartner = false;
    std::int64_t m_intimacy = 0;
    float m_meterWidth = 0;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
