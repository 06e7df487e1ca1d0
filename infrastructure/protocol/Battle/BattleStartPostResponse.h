#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Battle {

// Reply of POST "/battle/start": the starting data of the fight run on the device.
struct BattleStartPostResponse {
    // One attack of a fighter or enemy.
    struct AttackPostResponse {
        std::int32_t AttackId = 0;    // 1 normal attack 1, 2 normal attack 2, 3 skill 1, 4 skill 2
        std::int32_t EffectArea = 0;  // 1 one target, 2 all opponents
        std::int32_t EffectValue = 0;
        std::int32_t Ratio = 0;     // weight in the random choice of the next attack
        std::int32_t SupplySp = 0;  // special gauge points the attacker gains

        bool operator==(const AttackPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"attack_id", &AttackPostResponse::AttackId},
                              ::Platform::Json::Field{"effect_area", &AttackPostResponse::EffectArea},
                              ::Platform::Json::Field{"effect_value", &AttackPostResponse::EffectValue},
                              ::Platform::Json::Field{"ratio", &AttackPostResponse::Ratio},
                              ::Platform::Json::Field{"supply_sp", &AttackPostResponse::SupplySp}};
        }
    };

    // A passive skill of an ally's card; the fight takes passive skills from the master card instead.
    struct PassiveSkillPostResponse {
        std::int32_t SkillNum = 0;
        std::int32_t ProcessPattern = 0;
        std::int32_t EffectArea = 0;
        std::int32_t Target = 0;
        std::int32_t EffectValue = 0;

        bool operator==(const PassiveSkillPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"skill_num", &PassiveSkillPostResponse::SkillNum},
                ::Platform::Json::Field{"process_pattern", &PassiveSkillPostResponse::ProcessPattern},
                ::Platform::Json::Field{"effect_area", &PassiveSkillPostResponse::EffectArea},
                ::Platform::Json::Field{"target", &PassiveSkillPostResponse::Target},
                ::Platform::Json::Field{"effect_value", &PassiveSkillPostResponse::EffectValue}};
        }
    };

    // The special skill of an ally or enemy.
    struct SpecialSkillResponse {
        std::int32_t SpecialSkillId = 0;  // 1 to 3
        std::int32_t EffectArea = 0;      // an enemy's reach; an ally's comes from its master card
        std::int32_t EffectValue = 0;     // power in tenths

        bool operator==(const SpecialSkillResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"special_skill_id", &SpecialSkillResponse::SpecialSkillId},
                ::Platform::Json::Field{"effect_area", &SpecialSkillResponse::EffectArea},
                ::Platform::Json::Field{"effect_value", &SpecialSkillResponse::EffectValue}};
        }
    };

    // One fighter of the player's team.
    struct AllyPostResponse {
        std::int32_t FighterId = 0;
        std::int32_t Rank = 0;
        std::int32_t Attribute = 0;  // 0 none, 1 strike, 2 technical, 3 vital, 4 brave
        std::int32_t CardId = 0;
        std::int32_t CardGraphic = 0;  // 0 the picture before awakening, 1 after
        std::int32_t Awakening = 0;
        std::int32_t Hp = 0;
        std::int32_t Atk = 0;
        std::int32_t Agi = 0;
        std::optional<std::vector<AttackPostResponse>> Attack;
        std::optional<std::vector<PassiveSkillPostResponse>> PassiveSkills;
        SpecialSkillResponse SpecialSkill;  // never null on the wire

        bool operator==(const AllyPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"fighter_id", &AllyPostResponse::FighterId},
                              ::Platform::Json::Field{"rank", &AllyPostResponse::Rank},
                              ::Platform::Json::Field{"attribute", &AllyPostResponse::Attribute},
                              ::Platform::Json::Field{"card_id", &AllyPostResponse::CardId},
                              ::Platform::Json::Field{"card_graphic", &AllyPostResponse::CardGraphic},
                              ::Platform::Json::Field{"awakening", &AllyPostResponse::Awakening},
                              ::Platform::Json::Field{"hp", &AllyPostResponse::Hp},
                              ::Platform::Json::Field{"atk", &AllyPostResponse::Atk},
                              ::Platform::Json::Field{"agi", &AllyPostResponse::Agi},
                              ::Platform::Json::Field{"attack", &AllyPostResponse::Attack},
                              ::Platform::Json::Field{"passive_skill", &AllyPostResponse::PassiveSkills},
                              ::Platform::Json::Field{"special_skill", &AllyPostResponse::SpecialSkill}};
        }
    };

    // One opponent.
    struct EnemyPostResponse {
        std::int32_t FighterId = 0;  // the enemy in the master fight's enemy list
        std::int32_t Rank = 0;
        std::int32_t Attribute = 0;
        std::int32_t Hp = 0;
        std::int32_t Atk = 0;
        std::int32_t Agi = 0;
        std::optional<std::vector<AttackPostResponse>> Attack;
        std::optional<SpecialSkillResponse> SpecialSkill;  // none when the enemy has no special skill

        bool operator==(const EnemyPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"enemy_id", &EnemyPostResponse::FighterId},
                              ::Platform::Json::Field{"rank", &EnemyPostResponse::Rank},
                              ::Platform::Json::Field{"attribute", &EnemyPostResponse::Attribute},
                              ::Platform::Json::Field{"hp", &EnemyPostResponse::Hp},
                              ::Platform::Json::Field{"atk", &EnemyPostResponse::Atk},
                              ::Platform::Json::Field{"agi", &EnemyPostResponse::Agi},
                              ::Platform::Json::Field{"attack", &EnemyPostResponse::Attack},
                              ::Platform::Json::Field{"special_skill", &EnemyPostResponse::SpecialSkill}};
        }
    };

    std::optional<std::string> BattleHashKey;  // sent back by the finish request
    std::int32_t BattleId = 0;
    std::optional<std::vector<AllyPostResponse>> Allies;    // leader, second, third
    std::int32_t SupportSkillEffectValue = 0;               // rate in thousandths given to each ally
    std::optional<std::vector<EnemyPostResponse>> Enemies;  // leader, second, third

    bool operator==(const BattleStartPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"battle_hash_key", &BattleStartPostResponse::BattleHashKey},
                          ::Platform::Json::Field{"battle_id", &BattleStartPostResponse::BattleId},
                          ::Platform::Json::Field{"allies", &BattleStartPostResponse::Allies},
                          ::Platform::Json::Field{"support_skill_effect_value",
                                                  &BattleStartPostResponse::SupportSkillEffectValue},
                          ::Platform::Json::Field{"enemies", &BattleStartPostResponse::Enemies}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Battle
