#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "domain/fight/AttackResult.h"
#include "domain/fight/SkillNumber.h"
#include "infrastructure/data/fight/FighterResourceData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace Platform::Animation {
class SkeletonGraphic;
struct TrackEntry;
}  // namespace Platform::Animation
namespace VRDA::Infrastructure::Data::Fight {
class FightData;
}

namespace VRDA::UI::Scene::Battle::BAT002 {
namespace Battle {
class BattleManager;
}
namespace UI {
class BattleFieldRoot;
class BattleStage;
class MiniCharacter;
class PlayerSerifEffectLayer;
class PlayerYellMaxEffectLayer;
class SPCutInLayer;
class SSPCutInLayer;
class UIManager;
namespace Menu {
class MenuGroup;
}
}  // namespace UI
}  // namespace VRDA::UI::Scene::Battle::BAT002

namespace VRDA::UI::Scene::Battle::BAT002::Effect {

class Fade;
class KOEffect;
class ReadyFight;
class SkillCutIn;
class StartPerform;

// The fight's effects. The attack effects are built here: made from their templates, counted for
// their hits, their damage split over the hits, and their animation events turned into shakes,
// sounds and the attacker's callbacks; their list tells the battle manager an action is still on
// screen. Around them it plays the start sequence (versus performance, skill cut-ins, buffs, the
// ready call), the skill activation and cut-ins, the fades and camera of sp skills, the yell
// effects and the knock-out. Pieces the layout leaves out are passed over.
class EffectManager : public Platform::Engine::Component {
public:
    using AttackResult = Domain::Fight::AttackResult;
    using SkillNumber = Domain::Fight::SkillNumber::IType;
    using Record = Infrastructure::Data::Fight::FighterResourceData;

    static constexpr float BLACK_IN_DUTATION = 0.2f;
    static constexpr float WHITE_FADE_DUTATION = 0.2f;
    static constexpr float SSP_UI_FADE_DURATION = 0.1f;
    static constexpr float QUAKE_DURATION = 0.2f;
    static constexpr float QUAKE_MAGNITUBE = 80;
    static constexpr float SP_QUAKE_DURATION = 0.2f;
    static constexpr float SP_QUAKE_MAGNITUBE = 40;

    struct Parts {
        UI::BattleStage* battleStage = nullptr;
        UI::BattleFieldRoot* battleFieldRoot = nullptr;
        StartPerform* startPerform = nullptr;
        SkillCutIn* skillCutIn = nullptr;
        ReadyFight* readyFight = nullptr;
        // Registered templates of the holders, carrying a BuffEffect and a SkillActEffect.
        std::string buffEffectTemplate{};
        std::string skillActEffectTemplate{};
        UI::SPCutInLayer* spCutInLayer = nullptr;
        UI::SSPCutInLayer* sspCutInLayer = nullptr;
        KOEffect* koEffect = nullptr;
        Fade* blackBgFade = nullptr;
        Fade* battleUiFade = nullptr;
        Fade* whiteScreenFade = nullptr;
        Fade* whiteOutFade = nullptr;
        UI::Menu::MenuGroup* menuGroup = nullptr;
        UI::PlayerSerifEffectLayer* playerSerifEffectLayer = nullptr;
        UI::PlayerYellMaxEffectLayer* playerYellMaxEffectLayer = nullptr;
    };
    const Parts& GetParts() const noexcept { return m_parts; }
    void SetParts(Parts parts) { m_parts = std::move(parts); }

    void Init();

    // The start sequence.
    Platform::Engine::Routine PlayPerform(UI::UIManager* uiManager,
                                          const Infrastructure::Data::Fight::FightData* fightData);
    Platform::Engine::Routine PlaySkillCutIn(UI::UIManager* uiManager,
                                             const Infrastructure::Data::Fight::FightData* fightData);
    Platform::Engine::Routine PlaySkillActivate(UI::UIManager* uiManager,
                                                const Infrastructure::Data::Fight::FightData* fightData);
    Platform::Engine::Routine PlayReadyFight(UI::UIManager* uiManager);
    void OnClickSkipButton() noexcept { m_isSkipStartEffect = true; }

    // Skills and sp skills.
    void PlaySkillActEffect(Platform::Engine::GameObject* target, bool isActSsp);
    Platform::Engine::Routine PlaySPCutInEffect(AttackResult result, Record::SpAttackData spAttackData);
    Platform::Engine::Routine PlaySSPCutInEffect(AttackResult result, Record::SspAttackData sspAttackData);

    // The attack effects. Null when the template is not in the asset loader's cache or carries no
    // skeleton.
    Platform::Animation::SkeletonGraphic* CreateBattleAttackEffect(const std::string& templateId,
                                                                   Platform::Engine::GameObject* target,
                                                                   Platform::Engine::Vector3 pos,
                                                                   const AttackResult& result);
    // The instance under parent that holds skeleton.
    static Platform::Engine::GameObject* InstanceRoot(Platform::Animation::SkeletonGraphic& skeleton,
                                                      Platform::Engine::GameObject* parent);
    // The named animation, else the skeleton's first, once on track 0.
    std::shared_ptr<Platform::Animation::TrackEntry> PlayAttackEffectAnimation(
        Platform::Animation::SkeletonGraphic& skeleton, const std::string& animeName);
    static std::int32_t GetAttackEffectHitNum(const Platform::Animation::TrackEntry& anime);
    static std::vector<std::int32_t> GetHitDamageList(std::int32_t hitNum, std::int32_t damage);
    void SetEventAttackEffect(const std::shared_ptr<Platform::Animation::TrackEntry>& anime,
                              SkillNumber skillNumber, std::function<void(std::int32_t)> hitEvent,
                              std::function<void()> damagePozeEvent, std::function<void()> damageMoveEvent);

    // The sp skill's backdrop and camera.
    Platform::Engine::Routine FadeBlackBg(bool isFadeIn, float duration);
    Platform::Engine::Routine MoveCamera(Platform::Engine::Vector3 pos, float scale, float duration);
    Platform::Engine::Routine FadeWhiteScreen(bool isFadeIn, float duration);
    void ResetCamera(bool isLastAttack);
    Platform::Engine::Routine FadeBattleUI(bool isFadeIn, float duration);
    Platform::Engine::Routine FadeWhiteOut(float waitFrame);

    // Yells and the end.
    void PlayYellButtonEffect();
    Platform::Engine::Routine PlayYellEffect(Battle::BattleManager* battleManager, UI::UIManager* uiManager,
                                             UI::MiniCharacter* character);
    Platform::Engine::Routine PlayKO();

    std::vector<Platform::Engine::GameObject*>& PlayingBattleEffectList() noexcept {
        return m_playingBattleEffectList;
    }
    bool ExistsBattleEffect() const noexcept { return !m_playingBattleEffectList.empty(); }
    // Destroys the effects still playing (when the screen would not settle).
    void ClearBattleEffects();
    bool IsPlayingKOEffect() const noexcept { return m_isPlayingKOEffect; }
    void SetIsPlayingKOEffect(bool value) noexcept { m_isPlayingKOEffect = value; }
    bool IsSkipStartEffect() const noexcept { return m_isSkipStartEffect; }

private:
    Parts m_parts;
    std::vector<Platform::Engine::GameObject*> m_playingBattleEffectList;
    bool m_isPlayingKOEffect = false;
    bool m_isSkipStartEffect = false;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
