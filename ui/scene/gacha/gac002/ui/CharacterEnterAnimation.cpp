/*
 * Fills a character's entry with the pictures and line of one drawn card and answers the animation
 * clip's sound events. SetParts binds the events, SetGachaCardData supplies the card that both the
 * pictures and the voice are taken from, and effect sounds are passed on to a registered callback.
 * Pictures and voice are looked up in the asset cache.
 */
#include "ui/scene/gacha/gac002/ui/CharacterEnterAnimation.h"

#include <string>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Gacha::GAC002::UI {
namespace {

using Rarity = Infrastructure::Data::Card::CardData::Rarity;

// The sprite is assigned even when the card has no ID for it; the lookup then uses an empty
// string.
void Picture(Platform::UI::Image* image, const std::optional<std::string>& id) {
    if (image) {
        image->SetSprite(Project::SceneRoot::I()->Asset()->GetSpriteFromCache(id.value_or(std::string())));
    }
}

}  // namespace

void CharacterEnterAnimation::SetParts(Parts parts) {
    m_parts = parts;
    if (Platform::Animation::Animator* animator = GetAnimator()) {
        animator->RegisterEventHandler(PLAY_SE_EVENT, [this](const Platform::Animation::StateEvent& event) {
            // The clip's integer argument is cast without a range check, so the numbers in the
            // clip must match the GachaEffectSe values.
            PlaySe(static_cast<GachaEffectSe>(event.intArgument));
        });
        animator->RegisterEventHandler(PLAY_VOICE_EVENT, [this](const auto&) { PlayVoice(); });
    }
}

void CharacterEnterAnimation::SetGachaCardData(
    Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaCardData> card) {
    m_gachaCardData = std::move(card);
    // A null card is still stored, which silences the voice, but the pictures already shown stay.
    if (!m_gachaCardData) {
        return;
    }
    const auto& data = *m_gachaCardData;
    Picture(m_parts.characterNameImage, data.EffectCharacterNameResourceID());
    Picture(m_parts.characterAlphabetNameImage, data.EffectCharacterAlphabetNameResourceID());
    // Rarity adds parts step by step: R sets the character picture, SR also the line, and SSR the
    // signature as well. The two name pictures above are set for any rarity.
    const Rarity rarity = data.RarityType();
    if (rarity == Rarity::R || rarity == Rarity::SR || rarity == Rarity::SSR) {
        Picture(m_parts.characterImage, data.EffectCharacterResourceID());
    }
    if ((rarity == Rarity::SR || rarity == Rarity::SSR) && m_parts.serif) {
        m_parts.serif->SetText(data.EffectSerif().value_or(std::string()));
    }
    if (rarity == Rarity::SSR) {
        Picture(m_parts.signImage, data.EffectSignResourceID());
    }
}

void CharacterEnterAnimation::SetCanvasGroupAlpha(float alpha) {
    if (m_parts.canvasGroup) {
        m_parts.canvasGroup->SetAlpha(alpha);
    }
}

void CharacterEnterAnimation::PlaySe(GachaEffectSe se) {
    if (m_onPlaySeCallback) {
        m_onPlaySeCallback(se);
    }
}

void CharacterEnterAnimation::PlayVoice() {
    // The flag starts false and gates just the clip's event; calling PlaySerifVoice directly
    // bypasses it.
    if (m_isPlayVoice) {
        PlaySerifVoice();
    }
}

void CharacterEnterAnimation::PlaySerifVoice() {
    if (!m_gachaCardData) {
        return;
    }
    Project::SceneRoot* root = Project::SceneRoot::I();
    const std::string id = m_gachaCardData->EffectSerifVoiceResourceID().value_or(std::string());
    if (id.empty() || !root->Sound()) {
        return;
    }
    // A clip missing from the cache means silence, as nothing is loaded at this point.
    if (auto clip = root->Asset()->GetAudioClipFromCache(id)) {
        root->Sound()->PlayVoice(std::move(clip), false);
    }
}

}  // namespace VRDA::UI::Scene::Gacha::GAC002::UI
