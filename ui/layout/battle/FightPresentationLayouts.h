#pragma once

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Text;
}
namespace VRDA::UI::Scene::Battle::BAT002 {
class SceneManager;
namespace Effect {
class EffectManager;
}
namespace UI {
class BattleStage;
class UIManager;
}  // namespace UI
}  // namespace VRDA::UI::Scene::Battle::BAT002

namespace VRDA::UI::Layout::Battle {

// Templates of the fight's presentation, made one per use.
inline constexpr const char* FIGHT_DAMAGE_MESSAGE = "BattleDamageMessage";
inline constexpr const char* FIGHT_BUFF_ICON = "BattleBuffIcon";
inline constexpr const char* FIGHT_BUFF_EFFECT_HOLDER = "BattleBuffEffectHolder";
inline constexpr const char* FIGHT_SKILL_ACT_EFFECT_HOLDER = "BattleSkillActEffectHolder";

// Animator states of the presentation's pieces, by the name each animator is given.
inline constexpr const char* START_PERFORM_ANIMATOR = "BattleStartPerform";
inline constexpr const char* SKILL_CUT_IN_ANIMATOR = "BattleSkillCutIn";
inline constexpr const char* SP_CUT_IN_ANIMATOR = "BattleSpCutIn";
inline constexpr const char* SSP_CUT_IN_ANIMATOR = "BattleSspCutIn";
inline constexpr const char* YELL_BUTTON_ANIMATOR = "BattleYellButton";
inline constexpr const char* YELL_HEART_ANIMATOR = "BattleYellHeart";
inline constexpr const char* YELL_MAX_CIRCLE_ANIMATOR = "BattleYellMaxCircle";

// Registers the templates and animator states above (once).
void RegisterFightPresentationLayouts();

struct FightScreenParts {
    Platform::Engine::GameObject* root = nullptr;
    Platform::Engine::GameObject* controls = nullptr;
    Scene::Battle::BAT002::UI::BattleStage* stage = nullptr;
    Scene::Battle::BAT002::UI::UIManager* ui = nullptr;
    Scene::Battle::BAT002::Effect::EffectManager* effects = nullptr;
    Scene::Battle::BAT002::SceneManager* scene = nullptr;
    Platform::UI::Text* playerHpLabel = nullptr;
    Platform::UI::Text* enemyHpLabel = nullptr;
};

// Adds the presentation to a built playback screen: the team status views with their panels, the
// fades, the start sequence's pieces, the cut-in layers, the knock-out, the yell pieces and the
// damage numbers' parent; and wires them into the effect and fight UI managers.
void AddFightPresentation(const FightScreenParts& screen);

}  // namespace VRDA::UI::Layout::Battle
