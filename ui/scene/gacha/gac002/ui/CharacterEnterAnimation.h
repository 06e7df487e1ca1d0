#pragma once

#include <functional>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/gacha/GachaCardData.h"
#include "ui/scene/gacha/gac002/ui/GachaEffectAnimation.h"
#include "ui/scene/gacha/gac002/ui/GachaEffectSe.h"

namespace Platform::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Gacha::GAC002::UI {

// The entry of the drawn character of one rarity. Its clip plays the effect sounds through the panel
// (PlaySe events) and the card's line (a PlayVoice event) while the line is still wanted.
class CharacterEnterAnimation final : public GachaEffectAnimation {
public:
    using PlaySeCallback = std::function<void(GachaEffectSe)>;

    static constexpr const char* PLAY_SE_EVENT = "PlaySe";
    static constexpr const char* PLAY_VOICE_EVENT = "PlayVoice";

    // Any of them may be absent; what is absent is skipped.
    struct Parts {
        Platform::UI::CanvasGroup* canvasGroup = nullptr;
        Platform::UI::Text* serif = nullptr;
        Platform::UI::Image* characterImage = nullptr;
        Platform::UI::Image* characterNameImage = nullptr;
        Platform::UI::Image* characterAlphabetNameImage = nullptr;
        Platform::UI::Image* signImage = nullptr;
    };

    // Also binds the clip's sound events; call before the object awakens, after SetAnimator.
    void SetParts(Parts parts);
    const Parts& GetParts() const noexcept { return m_parts; }

    // Fills the entry from the pictures in the asset cache, by the card's rarity.
    void SetGachaCardData(Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaCardData> card);
    const Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaCardData>& GachaCard()
        const noexcept {
        return m_gachaCardData;
    }
    void SetCanvasGroupAlpha(float alpha);
    void SetPlayVoice(bool isPlayVoice) noexcept { m_isPlayVoice = isPlayVoice; }
    bool IsPlayVoice() const noexcept { return m_isPlayVoice; }
    void RegisterPlaySeCallback(PlaySeCallback callback) { m_onPlaySeCallback = std::move(callback); }

    // The animation events.
    void PlaySe(GachaEffectSe se);
    void PlayVoice();
    // The card's line from the asset cache, as a one-shot voice.
    void PlaySerifVoice();

private:
    Parts m_parts;
    Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaCardData> m_gachaCardData;
    PlaySeCallback m_onPlaySeCallback;
    bool m_isPlayVoice = false;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC002::UI
