#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "domain/fight/Position.h"
#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fight/FighterResourceData.h"
#include "platform/core/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "ui/scene/battle/bat002/ui/FighterPivotSet.h"

namespace Platform::UI {
class Image;
}
namespace Platform::Assets {
class Sprite;
}
namespace VRDA::Infrastructure::Data::Fight {
class FightData;
}

namespace VRDA::UI::Scene::Battle::BAT002::UI {

class BattleFieldRoot;
class MiniCharacter;

// The fight's stage: the six mini characters set up from the fight data, and every lookup of a
// character or an anchor by fight position.
class BattleStage : public Platform::Engine::Component {
public:
    using Position = Domain::Fight::Position::IType;
    using SpAttackList =
        Infrastructure::Data::List<Infrastructure::Data::Fight::FighterResourceData::SpAttackData>;
    using SpAttackDataMap = Platform::OrderedMap<Position, SpAttackList>;

    struct Parts {
        std::array<MiniCharacter*, 6> miniCharacters{};
        std::vector<FighterPivotSet> fighterPivots;
        BattleFieldRoot* battleFieldRoot = nullptr;
        Platform::UI::Image* backgroudImage = nullptr;
        Platform::Engine::GameObject* effectTransform = nullptr;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Each fighter's figure from the asset loader's cache, its HP and (on the player's side) its
    // starting sp gauge.
    void Init(const Infrastructure::Data::Fight::FightData& fightData);
    void SetBackgroundImage(std::shared_ptr<Platform::Assets::Sprite> sprite);

    std::vector<MiniCharacter*> GetAllCharacter() const;
    MiniCharacter* GetCharacterByPosition(Position position) const;
    std::vector<MiniCharacter*> GetCharacterByOtherPosition(Position position) const;
    Platform::Engine::Vector3 GetAttackPosition(Position target) const;
    Platform::Engine::Vector3 GetAttackMiddlePosition(Position target) const;
    Platform::Engine::GameObject* GetEffectParent(Position position) const;
    Platform::Engine::Vector3 GetSpecialSkillCamera(Position position) const;
    Platform::Engine::Vector3 GetSpecialSkillAllCamera(Position position) const;
    Platform::Engine::Vector3 GetScreenEffectPosition(Position attacker) const;
    Platform::Engine::GameObject* EffectParent() const noexcept { return m_parts.effectTransform; }
    BattleFieldRoot* FieldRoot() const noexcept { return m_parts.battleFieldRoot; }

    // The skills of each fighter, for the skill cut-in layer.
    const SpAttackDataMap& SpAttackDataByPosition() const noexcept { return m_spAttackDataMap; }

private:
    const FighterPivotSet& PivotOf(Position position) const;

    Parts m_parts;
    SpAttackDataMap m_spAttackDataMap;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
