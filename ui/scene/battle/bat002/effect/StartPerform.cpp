/*
 * Runs the versus performance as a chain of steps: the fighters enter, then for each side its
 * message box enters and its line is typed out with its voice, and a last hold closes it. Each
 * entry goes through PlayEnter, which resets the two flags that WaitEnter watches. The animator's
 * end event lowers one and a tap raises the other. Skip is asked for again after the waits, so a
 * skip pressed during a step ends the chain there, except during the enemy's entry.
 */
#include "ui/scene/battle/bat002/effect/StartPerform.h"

#include <algorithm>

#include "domain/fight/Position.h"
#include "infrastructure/data/fight/FightData.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/Text.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/battle/bat002/effect/EffectManager.h"
#include "ui/scene/battle/bat002/effect/EffectWaits.h"
#include "ui/shell/defines/FightConstant.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Battle::BAT002::Effect {
namespace {

using Defines::FightConstant;
namespace Wait = Platform::Engine::Wait;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

bool Skip(const EffectManager* effectManager) {
    return effectManager != nullptr && effectManager->IsSkipStartEffect();
}

void LoopOn(Platform::Engine::GameObject* parent, const char* templateId, const char* animation) {
    Platform::Engine::GameObject* instance = Root().Asset()->InstantiatePrefab(templateId, parent, false);
    // Nothing waits on this animation; it runs behind the steps that follow.
    SetNamedAnimation(SkeletonOf(instance), 0, animation, true);
}

}  // namespace

void StartPerform::SetParts(const Parts& parts) {
    m_parts = parts;
    // The handler captures this, so the component has to outlive the animator's use of it.
    if (m_parts.animator != nullptr)
        m_parts.animator->RegisterEventHandler("OnFinishAnime", [this](const auto&) { OnFinishAnime(); });
}

void StartPerform::PlayEnter(const char* state) {
    if (m_parts.animator != nullptr)
        m_parts.animator->Play(state);
    m_isPlayingAnime = true;
    // The one place that clears a tap. A tap therefore lasts until the next entry: one made while
    // the player's box enters also shows the player's line whole and cuts its voice, but the
    // enemy's box enters as usual.
    m_isTapScreen = false;
}

void StartPerform::PlayFighterEnterAnime() {
    PlayEnter(FIGHTER_ENTER_ANIME_NAME);
}
void StartPerform::PlayPlayerSerifEnterAnime() {
    PlayEnter(PLAYER_SERIF_ENTER_ANIME_NAME);
}
void StartPerform::PlayEnemySerifEnterAnime() {
    PlayEnter(ENEMY_SERIF_ENTER_ANIME_NAME);
}

Platform::Engine::Routine StartPerform::WaitEnter(EffectManager* effectManager, bool withSkip) {
    co_yield WaitAnimatorFlag(
        m_parts.animator,
        [this, effectManager, withSkip] {
            // The end event and a tap always end the wait; a skip ends it just when withSkip is
            // set.
            return m_isPlayingAnime && !m_isTapScreen && !(withSkip && Skip(effectManager));
        },
        "StartPerform");
}

Platform::Engine::Routine StartPerform::Play(EffectManager* effectManager,
                                             const Infrastructure::Data::Fight::FightData* fightData) {
    if (Skip(effectManager) || fightData == nullptr || !fightData->FightResources())
        co_return;
    const auto& resources = *fightData->FightResources();
    // Held in the member rather than the routine, so the reference below stays good across the
    // waits without leaning on fightData.
    m_performSerif = resources.PerformSerif();
    const Infrastructure::Data::Fight::PerformSerif& serif = *m_performSerif;
    if (m_parts.playerName != nullptr)
        m_parts.playerName->SetText(serif.PlayerName());
    if (m_parts.enemyName != nullptr)
        m_parts.enemyName->SetText(serif.EnemyName());
    // Positions 0 to 2 are the player's and 3 to 5 the enemy's, so value 4 fills
    // enemyFighterImages[1]. A position without a record keeps the picture its image already had.
    for (std::int32_t value = 0; value < 6; ++value) {
        const auto* record = resources.m_fighterResourceData().Find(Domain::Fight::Position::CreateBy(value));
        Platform::UI::Image* image = value < 3
                                         ? m_parts.playerFighterImages[static_cast<std::size_t>(value)]
                                         : m_parts.enemyFighterImages[static_cast<std::size_t>(value - 3)];
        if (image != nullptr && record != nullptr && *record)
            image->SetSprite(Root().Asset()->GetSpriteFromCache((*record)->PerformResourceID()));
    }
    GetGameObject().SetActive(true);
    Root().Sound()->PlaySe(Root().Asset()->GetAudioClipFromCache(Project::SoundManager::FIGHT_VS_SE_NAME),
                           false);
    LoopOn(m_parts.bgRoot, FightConstant::UI_EFFECT_PERFORM_BG, BG_EFFECT_ANIME_NAME);
    LoopOn(m_parts.vsRoot, FightConstant::UI_EFFECT_VS, VS_EFFECT_ANIME_NAME);

    PlayFighterEnterAnime();
    co_yield WaitEnter(effectManager, true);
    if (Skip(effectManager))
        co_return;
    PlayPlayerSerifEnterAnime();
    co_yield WaitEnter(effectManager, true);
    if (Skip(effectManager))
        co_return;
    co_yield ShowMessage(effectManager, m_parts.playerSerif, serif.PlayerSerif(), serif.PlayerVoice());
    if (Skip(effectManager))
        co_return;
    // The enemy's box finishes its entry even after a skip: the skip counts once it has entered.
    PlayEnemySerifEnterAnime();
    co_yield WaitEnter(effectManager, false);
    // After a skip during the entry ShowMessage returns at once, and the check below then ends the
    // routine.
    co_yield ShowMessage(effectManager, m_parts.enemySerif, serif.EnemySerif(), serif.EnemyVoice());
    if (Skip(effectManager))
        co_return;
    // Leaves the finished enemy line readable for SERIF_WAIT_DURATION. A tap left over from the
    // enemy's entry or line ends this hold on its first pass.
    for (float elapsed = 0; elapsed < SERIF_WAIT_DURATION;) {
        if (m_isTapScreen || Skip(effectManager))
            co_return;
        elapsed += Platform::Engine::Time::DeltaTime();
        co_yield Wait::NextFrame();
    }
}

// The strings are taken by value because the routine outlives the call: they are still read after
// each wait, when a caller's temporary would be gone.
Platform::Engine::Routine StartPerform::ShowMessage(EffectManager* effectManager, Platform::UI::Text* text,
                                                    std::string message, std::string voiceId) {
    if (Skip(effectManager) || text == nullptr)
        co_return;
    // The full message is set first only to be measured; it is cleared again before the typing
    // starts.
    text->SetText(message);
    if (Platform::Engine::RectTransform* box = text->GetGameObject().GetRectTransform()) {
        Platform::Engine::Vector2 size = box->SizeDelta();
        // The width goes first, since the preferred height depends on where the lines wrap. It can
        // shrink to fit a short line but never grows past the box's current width.
        size.x = std::min(size.x, text->PreferredWidth());
        box->SetSizeDelta(size);
        // Capped at three lines of 50, so a preferred height of 200 becomes 150 and one of 100
        // stays.
        size.y =
            std::min(text->PreferredHeight(), SERIF_LINE_HEIGHT * static_cast<float>(SERIF_MAX_LINE_LIMIT));
        box->SetSizeDelta(size);
    }
    text->SetText({});
    text->GetGameObject().SetActive(true);
    Project::SoundManager& sound = *Root().Sound();
    sound.PlayVoice(Root().Asset()->GetAudioClipFromCache(voiceId), false);
    const std::size_t units = Platform::Text::Utf16Length(message);
    // One more UTF-16 unit per step: 20 units take 20 waits of 0.03 seconds, about 0.6 seconds in
    // all. An empty message skips the loop.
    for (std::size_t shown = 1; shown <= units; ++shown) {
        if (m_isTapScreen || Skip(effectManager))
            break;
        // A pair cut in half is left out until its second unit is typed, so it appears whole.
        text->SetText(std::string(Platform::Text::TakeUtf16(message, shown)));
        co_yield Wait::Seconds(WAIT_DISPLAY_CHARACTER_DURATION);
    }
    // Completes the line when a tap or a skip broke off the typing.
    text->SetText(message);
    co_yield Wait::Until([this, effectManager] {
        return m_isTapScreen || Skip(effectManager) || !Root().Sound()->IsPlayingVoice();
    });
    // Cuts the voice when a tap or a skip ended the wait, so it doesn't run on into the next step.
    Root().Sound()->StopVoice();
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
