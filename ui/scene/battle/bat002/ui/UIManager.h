#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "domain/fight/Position.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "ui/shell/defines/FightConstant.h"

namespace Platform::UI {
class Text;
}
namespace VRDA::UI::Component::Button {
class ToggleButton;
}
namespace VRDA::Infrastructure::Data::Fight {
class FightResources;
}

namespace VRDA::UI::Scene::Battle::BAT002::UI {

class BattleStage;
class FighterStatusView;
class MiniCharacter;
class StageAttribute;
class TeamStatusView;

// The controls over the stage (pause, skip and speed buttons, the black mask, the yell group), the
// two teams' status views with each side's HP and three fighter panels, the damage numbers and the
// stage attribute icon. What each panel shows by position (face, knocked out, yell target) is also
// kept here for the replay to read.
class UIManager : public Platform::Engine::Component {
public:
    using Position = Domain::Fight::Position::IType;
    using FaceType = Defines::FightConstant::FaceType;

    struct Parts {
        Platform::Engine::GameObject* pauseButton = nullptr;
        Platform::Engine::GameObject* skipButton = nullptr;
        ::VRDA::UI::Component::Button::ToggleButton* gameSpeedButton = nullptr;
        Platform::Engine::GameObject* blackMask = nullptr;
        Platform::Engine::GameObject* yellButtonGroup = nullptr;
        Platform::UI::Text* playerHpLabel = nullptr;
        Platform::UI::Text* enemyHpLabel = nullptr;
        TeamStatusView* playerTeamStatusView = nullptr;
        TeamStatusView* enemyTeamStatusView = nullptr;
        // A registered template carrying a DamageMessage, made under damageMessageParent.
        std::string damageMessageTemplate{};
        Platform::Engine::GameObject* damageMessageParent = nullptr;
        StageAttribute* stageAttribute = nullptr;
    };
    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(const Infrastructure::Data::Fight::FightResources& fightResources, BattleStage& battleStage,
              bool isSpeedUp);
    void UpdateTeamStatusView(BattleStage& battleStage);
    void UpdateYellView(MiniCharacter& character);
    void ChangeYellTarget(Position position);
    FighterStatusView* GetFighterStatusView(Position position) const;

    void SetActiveBlackMask(bool isActive);
    void SetActiveSkipButton(bool isActive);
    void SetActiveBattleUI(bool isActive);
    void SetActiveYellButtonGroup(bool isActive);

    // One damage number per hit part, risen and faded, then destroyed.
    Platform::Engine::Routine CreateDamageMessage(Platform::Engine::Vector3 pos, std::int32_t damage);
    // Flips the speed toggle and answers its new state.
    bool ChangeSpeedButton();
    bool IsSpeedButtonOn() const;

    // The status view of a position: its face and its knocked-out overlay.
    void ChangeFace(Position position, FaceType face);
    void RevertFace(Position position);
    void ShowKnockedOut(Position position);
    FaceType Face(Position position) const;
    bool IsKnockedOutShown(Position position) const;
    bool IsYellTarget(Position position) const;

    std::int32_t PlayerTeamHp() const noexcept { return m_teamHp[0]; }
    std::int32_t EnemyTeamHp() const noexcept { return m_teamHp[1]; }
    std::int32_t PlayerTeamHpMax() const noexcept { return m_teamHpMax[0]; }
    std::int32_t EnemyTeamHpMax() const noexcept { return m_teamHpMax[1]; }

private:
    struct StatusView {
        FaceType face = FaceType::Normal;
        bool lowHp = false;
        bool knockedOut = false;
        bool yellTarget = false;
    };
    void ShowTeamHp();

    Parts m_parts;
    std::array<StatusView, 6> m_statusViews{};
    std::array<std::int32_t, 2> m_teamHp{};
    std::array<std::int32_t, 2> m_teamHpMax{};
    bool m_isSpeedOn = false;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
