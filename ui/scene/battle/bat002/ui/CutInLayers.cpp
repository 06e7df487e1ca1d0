/*
 * Plays the two skill cut-ins as routines that the fight can wait on. Each Play fills in the
 * pictures, activates its layer, starts an animator state and then waits on a flag, which the
 * handlers wired in SetParts lower when the animator reports its end. SetParts therefore has to
 * run before Init or Play. The SSP layer has a second flag for its background effect, which an
 * animator event starts midway and a completion callback ends.
 */
#include "ui/scene/battle/bat002/ui/CutInLayers.h"

#include "platform/animation/AnimationState.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/battle/bat002/effect/EffectWaits.h"
#include "ui/shell/defines/FightConstant.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {
namespace {

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

void ShowSprite(Platform::UI::Image* image, const std::string& id) {
    if (image != nullptr)
        image->SetSprite(Root().Asset()->GetSpriteFromCache(id));
}

void PlayVoice(const std::string& id) {
    if (!id.empty())
        Root().Sound()->PlayVoice(Root().Asset()->GetAudioClipFromCache(id), true);
}

// A background effect whose completion never comes must not hold the fight either.
constexpr float BG_EFFECT_MARGIN = 1.0f;

}  // namespace

// The handler captures this, so the layer must stay alive as long as the animator can raise the
// event.
void SPCutInLayer::SetParts(const Parts& parts) {
    m_parts = parts;
    if (m_parts.animator != nullptr)
        m_parts.animator->RegisterEventHandler("OnFinishAnime", [this](const auto&) { OnFinishAnime(); });
}

// Needs the line roots from SetParts. The two instances are kept and used again by each Play.
void SPCutInLayer::Init() {
    m_playerLineEffect = Effect::SkeletonOf(Root().Asset()->InstantiatePrefab(
        Defines::FightConstant::UI_EFFECT_SP_LINE, m_parts.playerLineRoot, false));
    m_enemyLineEffect = Effect::SkeletonOf(Root().Asset()->InstantiatePrefab(
        Defines::FightConstant::UI_EFFECT_SP_LINE, m_parts.enemyLineRoot, false));
}

// Changes only the named side's two images; the other side keeps what it last showed.
void SPCutInLayer::ShowSide(bool isPlayer, const SpAttackData& data) {
    ShowSprite(isPlayer ? m_parts.playerFighterImage : m_parts.enemyFighterImage, data.CharacterResourceID());
    ShowSprite(isPlayer ? m_parts.playerNameImage : m_parts.enemyNameImage, data.NameResourceID());
}

// Both arguments are taken by value because the routine goes on after the caller's expression has
// ended, when a reference could dangle.
Platform::Engine::Routine SPCutInLayer::Play(Domain::Fight::AttackResult attackResult,
                                             SpAttackData spAttackData) {
    const bool isPlayer = Domain::Fight::Position::IsPlayer(attackResult.Attacker().Position());
    ShowSide(isPlayer, spAttackData);
    GetGameObject().SetActive(true);
    PlayVoice(spAttackData.VoiceResourceID());
    // Raised before the animator starts, so that an end event arriving at once is not overwritten
    // and then waited for.
    m_isPlayingAnime = true;
    if (m_parts.animator != nullptr)
        m_parts.animator->Play(isPlayer ? PLAYER_ANIME_NAME : ENEMY_ANIME_NAME);
    Effect::SetNamedAnimation(isPlayer ? m_playerLineEffect : m_enemyLineEffect, 0, LINE_ANIME_NAME, false);
    co_yield Effect::WaitAnimatorFlag(
        m_parts.animator, [this] { return m_isPlayingAnime; }, "SPCutInLayer");
    // The wait can also end on its time bound, with the flag still up, so it is lowered here for
    // IsPlayingAnime.
    m_isPlayingAnime = false;
    GetGameObject().SetActive(false);
}

// Fills in the attacker's pictures without playing anything, using the first entry with the given
// skill number. An unknown position or number leaves the pictures and the voice id as they were,
// though m_isPlayer has already changed.
void SPCutInLayer::SetInfo(Position position, SkillNumber skillNumber) {
    m_isPlayer = Domain::Fight::Position::IsPlayer(position);
    const auto* list = m_spAttackDataMap.Find(position);
    if (list == nullptr)
        return;
    for (const auto& data : *list) {
        if (data && data->SkillNumber() == skillNumber) {
            m_spAttackVoiceResourceId = data->VoiceResourceID();
            ShowSide(m_isPlayer, *data);
            return;
        }
    }
}

void SSPCutInLayer::SetParts(const Parts& parts) {
    m_parts = parts;
    if (m_parts.animator == nullptr)
        return;
    m_parts.animator->RegisterEventHandler("OnPlayBgEffect", [this](const auto&) { OnPlayBgEffect(); });
    m_parts.animator->RegisterEventHandler("OnFinishAnime", [this](const auto&) { OnFinishAnime(); });
}

Platform::Engine::Routine SSPCutInLayer::Play(Domain::Fight::AttackResult result,
                                              SspAttackData sspAttackData) {
    // Kept in a member because OnPlayBgEffect gets no arguments and needs the voice and animation
    // names while this routine is suspended.
    m_sspAttackData = sspAttackData;
    const bool isPlayer = Domain::Fight::Position::IsPlayer(result.Attacker().Position());
    if (m_parts.playerSkillObject != nullptr)
        m_parts.playerSkillObject->SetActive(isPlayer);
    if (m_parts.enemySkillObject != nullptr)
        m_parts.enemySkillObject->SetActive(!isPlayer);
    ShowSprite(m_parts.fighterImage, sspAttackData.CharacterResourceID());
    if (m_parts.skillName != nullptr)
        m_parts.skillName->SetText(sspAttackData.Name());
    // Made before the animator starts, since the animator's event plays an animation on this
    // instance.
    Platform::Engine::GameObject* bg = Root().Asset()->InstantiatePrefab(
        sspAttackData.BgEffectPrefabResourceID(), m_parts.bgRootTransform, false);
    m_bgEffect = Effect::SkeletonOf(bg);
    GetGameObject().SetActive(true);
    m_isPlayingAnime = true;
    if (m_parts.animator != nullptr)
        m_parts.animator->Play(isPlayer ? CUTIN_PLAYER_ANIME_NAME : CUTIN_ENEMY_ANIME_NAME);
    co_yield Effect::WaitAnimatorFlag(
        m_parts.animator, [this] { return m_isPlayingAnime; }, "SSPCutInLayer");
    m_isPlayingAnime = false;
    // Skipped when the effect never started or has already completed. The bound counts from the
    // end of the animator's part, not from the effect's start: an animation of 2 seconds allows up
    // to 3 more, and one without a valid skeleton allows 1.
    if (m_isPlayingBgEffect) {
        const float bound = (m_bgEffect != nullptr && m_bgEffect->IsValid()
                                 ? m_bgEffect->Duration(sspAttackData.BgEffectAnimationName())
                                 : 0.0f) +
                            BG_EFFECT_MARGIN;
        for (float elapsed = 0; m_isPlayingBgEffect; elapsed += Platform::Engine::Time::DeltaTime()) {
            if (elapsed >= bound) {
                Platform::Log::Warning("SSPCutInLayer: the background effect did not complete; going on");
                break;
            }
            co_yield Platform::Engine::Wait::NextFrame();
        }
    }
    GetGameObject().SetActive(false);
    // The effect goes with its instance; a completion it never reported cannot hold the next cut-in.
    m_isPlayingBgEffect = false;
    // Cleared along with the instance, so that BgEffect and a late OnPlayBgEffect do not reach a
    // destroyed skeleton.
    m_bgEffect = nullptr;
    if (bg != nullptr)
        Platform::Engine::Destroy(bg);
}

// Runs from the animator's event while Play is suspended. The flag it raises makes Play stay for
// the background effect after the animator is done.
void SSPCutInLayer::OnPlayBgEffect() {
    m_isPlayingBgEffect = true;
    if (m_sspAttackData)
        PlayVoice(m_sspAttackData->VoiceResourceID());
    const auto entry = Effect::SetNamedAnimation(
        m_bgEffect, 0, m_sspAttackData ? m_sspAttackData->BgEffectAnimationName() : std::string(), false);
    // With no track entry there is no completion to wait for, so the flag goes down at once and
    // Play can finish.
    if (entry == nullptr) {
        m_isPlayingBgEffect = false;
        return;
    }
    entry->complete = [this](Platform::Animation::TrackEntry&) {
        Platform::Log::Debug("SSP BfEffect Complete");
        m_isPlayingBgEffect = false;
    };
}

// Ends only Play's first wait; the background effect may still be running.
void SSPCutInLayer::OnFinishAnime() {
    Platform::Log::Debug("SSP OnFinishAnime");
    m_isPlayingAnime = false;
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
