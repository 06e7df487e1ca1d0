#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/card/Attribute.h"
#include "domain/card/ICard.h"
#include "domain/card/SpSkillScope.h"
#include "domain/fight/IFightBase.h"
#include "domain/fight/Position.h"
#include "domain/fight/statuseffect/Buff.h"
#include "infrastructure/api/IFightApi.h"
#include "infrastructure/data/fight/BuffData.h"
#include "infrastructure/data/fight/FightResources.h"
#include "infrastructure/data/fight/FighterResourceData.h"
#include "infrastructure/db/resource/CharacterSpine.h"
#include "infrastructure/db/resource/FightFighterImage.h"
#include "infrastructure/db/resource/FightVoice.h"
#include "platform/core/OrderedMap.h"
#include "platform/sqlite/Database.h"
#include "usecase/fight/FightAttackResultUseCase.h"

namespace VRDA::Infrastructure::Api {

class FightApi final : public IFightApi {
public:
    // The Target of picture and skill-text rows meant for the player's side, respectively the enemy's.
    static constexpr std::int32_t TARGET_PLAYER = 1;
    static constexpr std::int32_t TARGET_ENEMY = 2;
    static constexpr const char* EFFECT_NAME_SSP1 = "ssp1";
    static constexpr const char* EFFECT_NAME_SSP2 = "ssp2";
    static constexpr const char* EFFECT_NAME_SSP3 = "ssp3";

    using Cards =
        Platform::OrderedMap<Domain::Fight::Position::IType, std::shared_ptr<const Domain::Card::ICard>>;

    // Each simulated action with its effect's placement, animation and scale from the resource data;
    // the trespassing fight's facade places its actions alike.
    static std::vector<Domain::Fight::AttackResult> PlaceAttackEffects(
        const UseCase::Fight::FightAttackResultUseCaseOutput& output, Platform::Sqlite::Database& resource);

    Platform::Task<Response<std::shared_ptr<const Data::Fight::ListInfoData>>> GetFightListInfoData()
        override;
    Platform::Task<Response<std::shared_ptr<const Data::Fight::SupportInfoData>>> GetSupportCardInfo(
        std::int32_t teamNumber) override;
    Platform::Task<Response<std::int32_t>> GetTeamNum() override;
    Platform::Task<Response<std::shared_ptr<const Data::Fight::FightData>>> Start(
        std::int32_t fightId, std::int32_t teamNumber) override;
    Platform::Task<Response<std::vector<Domain::Fight::AttackResult>>> CreateAllAttackResults() override;
    Platform::Task<Response<std::optional<Data::Fight::FightReward>>> Finish(
        Data::Fight::FightResult result) override;
    Platform::Task<Response<bool>> Save(bool isSpeedUp) override;
    Platform::Task<Response<bool>> Load() override;

    // The assets of the fighters alive at the start, keyed by each one's own position, with the
    // stage, music and opening exchange. cards holds the card of every player position. A row the
    // fight needs and does not find throws InvalidOperationException naming it.
    static std::shared_ptr<const Data::Fight::FightResources> CreateFightResources(
        const Domain::Fight::IFightBase& fight, const Cards& cards, Platform::Sqlite::Database& resource);

    // The buff's small skill icons, by CardSkillImage row order.
    static std::shared_ptr<const Data::Fight::BuffData> CreateBuffData(
        Data::Fight::BuffData::BuffStatus status, const Domain::Fight::StatusEffect::Buff& buff,
        Platform::Sqlite::Database& resource);

    // Null for a special skill without scope; an id other than 1 to 3 throws. A missing voice row
    // leaves the voices empty; a missing name takes the skeleton row's.
    static std::shared_ptr<const Data::Fight::FighterResourceData::SspAttackData> CreateSspAttackData(
        std::int32_t specialSkillId, Domain::Card::SpecialSkillScope scope,
        Domain::Card::Attribute::IType attribute, const DB::Resource::CharacterSpine& spine,
        const DB::Resource::FightVoice* voice, const DB::Resource::FightFighterImage& picture,
        const std::optional<std::string>& specialSkillName);
};

}  // namespace VRDA::Infrastructure::Api
