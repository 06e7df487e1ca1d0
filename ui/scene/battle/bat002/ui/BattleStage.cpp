/*
 * Sets up the six fighter slots from the fight data and answers where things stand on the stage.
 * Init matches each fighter's record to its slot and keeps the sp attack lists by position. Slots
 * are found by using the position's value as an index, while the anchors are searched for by the
 * value they carry, so miniCharacters has to be in position order and fighterPivots need not be.
 * The position getters go through PivotOf and throw when a position has no anchors.
 */
#include "ui/scene/battle/bat002/ui/BattleStage.h"

#include "infrastructure/data/fight/FightData.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "ui/scene/battle/bat002/ui/MiniCharacter.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {
namespace {

using PositionType = Domain::Fight::Position;

std::size_t IndexOf(PositionType::IType position) {
    return static_cast<std::size_t>(PositionType::Value(position));
}

// The index within its side: the value for the player, the value less 3 for the enemy.
std::int32_t TeamIndexOf(PositionType::IType position) {
    const std::int32_t value = PositionType::Value(position);
    // Enemy value 5 gives 2, and player value 2 gives 2 as well, so the result means nothing
    // without its side.
    return PositionType::IsPlayer(position) ? value : value - 3;
}

}  // namespace

void BattleStage::Init(const Infrastructure::Data::Fight::FightData& fightData) {
    const auto& resources = fightData.FightResources();
    // Returns before the map is cleared, so a fight without resources leaves the stage as it was.
    if (!resources)
        return;
    // Emptied first, so a second Init keeps no sp attacks of fighters who are not in the new
    // fight.
    m_spAttackDataMap.Clear();
    for (const auto& [position, record] : resources->m_fighterResourceData()) {
        MiniCharacter* slot = m_parts.miniCharacters[IndexOf(position)];
        // Leaves out the whole fighter: no prefab is made and no sp attack list is stored for the
        // position.
        if (slot == nullptr || !record)
            continue;
        Platform::Engine::GameObject* instance =
            Project::SceneRoot::I()->Asset()->InstantiatePrefab(record->CharacterPrefabResourceID());
        if (instance != nullptr)
            instance->SetActive(true);
        // Both stay 0 when the fighter isn't found on its side. For an enemy just the hp is looked
        // up, so its power is passed on as 0.
        std::int32_t hp = 0;
        std::int32_t power = 0;
        if (PositionType::IsPlayer(position)) {
            if (const auto* fighter = fightData.PlayerFighters().Find(position)) {
                hp = fighter->Hp();
                power = fighter->Power();
            }
        } else if (const auto* fighter = fightData.EnemyFighters().Find(position)) {
            hp = fighter->Hp();
        }
        // The instance is handed over even when it is null; the slot still gets the record, the
        // values and its position.
        slot->Init(instance, record, hp, power, position);
        m_spAttackDataMap.Set(position, record->SpAttackList());
    }
}

void BattleStage::SetBackgroundImage(std::shared_ptr<Platform::Assets::Sprite> sprite) {
    if (m_parts.backgroudImage != nullptr)
        m_parts.backgroudImage->SetSprite(std::move(sprite));
}

std::vector<MiniCharacter*> BattleStage::GetAllCharacter() const {
    // One entry per slot in position order, with a null for an empty slot, so callers have to
    // check each one.
    return {m_parts.miniCharacters.begin(), m_parts.miniCharacters.end()};
}

MiniCharacter* BattleStage::GetCharacterByPosition(Position position) const {
    // Null when the layout has no character at that slot.
    return m_parts.miniCharacters[IndexOf(position)];
}

std::vector<MiniCharacter*> BattleStage::GetCharacterByOtherPosition(Position position) const {
    std::vector<MiniCharacter*> others;
    for (std::size_t i = 0; i < m_parts.miniCharacters.size(); ++i) {
        // Leaves out just the slot of the given position, on either side. Position 1 gives the
        // slots 0, 2, 3, 4 and 5, and empty ones are still among them as null.
        if (i != IndexOf(position))
            others.push_back(m_parts.miniCharacters[i]);
    }
    return others;
}

// Returns a reference into m_parts, good only until the parts are replaced. The first set with the
// position's value wins, and a missing one throws because there is no sensible place to fall back
// on.
const FighterPivotSet& BattleStage::PivotOf(Position position) const {
    for (const FighterPivotSet& pivot : m_parts.fighterPivots) {
        if (pivot.FighterPosition() == PositionType::Value(position))
            return pivot;
    }
    throw Platform::InvalidOperationException("the stage's layout has no anchors for a fight position");
}

Platform::Engine::Vector3 BattleStage::GetAttackPosition(Position target) const {
    const FighterPivotSet& pivot = PivotOf(target);
    if (pivot.AttackPosition() == nullptr)
        throw Platform::InvalidOperationException("the stage's layout has no attack position");
    // Local to the anchor's parent, not a world position.
    return pivot.AttackPosition()->GetTransform().LocalPosition();
}

Platform::Engine::Vector3 BattleStage::GetAttackMiddlePosition(Position target) const {
    // The route is picked by the index within the side, so target 4 asks its own anchors for route
    // 1.
    return PivotOf(target).GetAttackRoutePosition(TeamIndexOf(target));
}

Platform::Engine::GameObject* BattleStage::GetEffectParent(Position position) const {
    // Handed out without a null check, unlike the attack position above.
    return PivotOf(position).EffectPosition();
}

Platform::Engine::Vector3 BattleStage::GetSpecialSkillCamera(Position position) const {
    return PivotOf(position).SpecialSkillCameraPosition();
}

Platform::Engine::Vector3 BattleStage::GetSpecialSkillAllCamera(Position position) const {
    return PivotOf(position).SpecialSkillAllCameraPosition();
}

Platform::Engine::Vector3 BattleStage::GetScreenEffectPosition(Position attacker) const {
    return PivotOf(attacker).ScreenEffectPosition();
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
