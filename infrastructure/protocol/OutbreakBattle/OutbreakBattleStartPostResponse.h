/*
 * Holds everything the client receives when a fight starts: the attempt itself, the player's
 * fighters, a support skill value and the enemies. Attack and special skill records are shared by
 * both sides, and the ally and enemy records build on them, so they have to be declared first.
 * JsonFields in each record pairs JSON keys with members, and the outer list reaches the nested
 * records through its member types. Nothing is computed here; the struct is filled, compared and
 * read.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Row/EOutbreakBattleActivateRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle {

// Reply of POST "/outbreakBattle/start".
struct OutbreakBattleStartPostResponse {
    // One attack of an ally or an enemy.
    struct AttackPostResponse {
        // Allies and enemies both use this record, so a change to a key or member affects the two
        // sides at once. The default 0 matches none of the four attack ids.
        std::int32_t AttackId = 0;  // 1 normal 1, 2 normal 2, 3 skill 1, 4 skill 2
        std::int32_t EffectArea = 0;
        std::int32_t EffectValue = 0;
        std::int32_t Ratio = 0;     // also the weight of the random choice of an action
        std::int32_t SupplySp = 0;  // what the action adds to the special gauge

        bool operator==(const AttackPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"attack_id", &AttackPostResponse::AttackId},
                              ::Platform::Json::Field{"effect_area", &AttackPostResponse::EffectArea},
                              ::Platform::Json::Field{"effect_value", &AttackPostResponse::EffectValue},
                              ::Platform::Json::Field{"ratio", &AttackPostResponse::Ratio},
                              ::Platform::Json::Field{"supply_sp", &AttackPostResponse::SupplySp}};
        }
    };

    // One passive skill of an ally's card; the fight takes them from the master card instead.
    struct PassiveSkillPostResponse {
        // The values still take part in the comparison and in the JSON mapping, so two replies
        // that differ only here are unequal.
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

    // A special skill.
    struct SpecialSkillResponse {
        // Keep the three keys together even though one value goes unread: the field list describes
        // the message, not what the fight uses.
        std::int32_t SpecialSkillId = 0;
        std::int32_t EffectArea = 0;  // not read: the area comes from the master card
        std::int32_t EffectValue = 0;

        bool operator==(const SpecialSkillResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"special_skill_id", &SpecialSkillResponse::SpecialSkillId},
                ::Platform::Json::Field{"effect_area", &SpecialSkillResponse::EffectArea},
                ::Platform::Json::Field{"effect_value", &SpecialSkillResponse::EffectValue}};
        }
    };

    // One of the player's fighters.
    struct AllyPostResponse {
        // An ally carries a single Hp value, where an enemy has a current and a maximum one. Code
        // that handles both sides cannot treat the two records alike.
        std::int32_t FighterId = 0;
        std::int32_t Rank = 0;
        std::int32_t Attribute = 0;  // equal to the row's attribute: the special gauge starts at 40
        std::int32_t CardId = 0;
        std::int32_t CardGraphic = 0;
        std::int32_t Awakening = 0;
        std::int32_t Hp = 0;
        std::int32_t Atk = 0;
        std::int32_t Agi = 0;
        // A list under the singular key "attack". No list and an empty list are distinct states,
        // so check the optional before choosing an attack from it.
        std::optional<std::vector<AttackPostResponse>> Attack;
        // The member is plural, but its key is the singular "passive_skill"; the entry in
        // JsonFields is what joins them.
        std::optional<std::vector<PassiveSkillPostResponse>> PassiveSkills;
        // Held by value, so the record exists for every ally, and an unfilled one has
        // SpecialSkillId 0. An enemy stores the same type as an optional instead.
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

    // One enemy of the intruder.
    struct EnemyPostResponse {
        // EnemyId and Num are separate numbers, and the position in the Enemies list is a third.
        // Do not use one in place of another when looking up an enemy.
        std::int32_t EnemyId = 0;
        std::int32_t Num = 0;  // matched with the number of an enemy of the master intruder fight
        std::int32_t Rank = 0;
        std::int32_t Attribute = 0;
        // Current and maximum HP are sent apart, so an enemy can be described as 300 of 1000 and
        // not just as full.
        std::int32_t CurrentHp = 0;
        std::int32_t MaxHp = 0;
        std::int32_t Atk = 0;
        std::int32_t Agi = 0;
        std::optional<std::vector<AttackPostResponse>> Attack;
        // Test for a value before reading the skill. An enemy without one compares unequal to an
        // enemy with a skill whose members are all 0.
        std::optional<SpecialSkillResponse> SpecialSkill;  // none when the enemy has none

        bool operator==(const EnemyPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"enemy_id", &EnemyPostResponse::EnemyId},
                              ::Platform::Json::Field{"num", &EnemyPostResponse::Num},
                              ::Platform::Json::Field{"rank", &EnemyPostResponse::Rank},
                              ::Platform::Json::Field{"attribute", &EnemyPostResponse::Attribute},
                              ::Platform::Json::Field{"current_hp", &EnemyPostResponse::CurrentHp},
                              ::Platform::Json::Field{"max_hp", &EnemyPostResponse::MaxHp},
                              ::Platform::Json::Field{"atk", &EnemyPostResponse::Atk},
                              ::Platform::Json::Field{"agi", &EnemyPostResponse::Agi},
                              ::Platform::Json::Field{"attack", &EnemyPostResponse::Attack},
                              ::Platform::Json::Field{"special_skill", &EnemyPostResponse::SpecialSkill}};
        }
    };

    // The key of this member is "outbreakBattle" in camel case, while the other keys of the reply
    // use underscores. Bringing it into line with them would change the wire format.
    Row::EOutbreakBattleActivateRow OutbreakBattle;       // the attempt under way, with its hash key
    // The position in the list gives the role, so the first entry is the leader. Sorting or
    // filtering the list in place would lose that, and equality depends on the order too.
    std::optional<std::vector<AllyPostResponse>> Allies;  // leader, second, third
    std::int32_t SupportSkillEffectValue = 0;
    std::optional<std::vector<EnemyPostResponse>> Enemies;  // leader, second, third

    // Goes down through the lists and nested records, so one differing attack value in one enemy
    // makes two replies unequal.
    bool operator==(const OutbreakBattleStartPostResponse&) const = default;

    // Only the four top-level members are listed; the keys inside allies and enemies come from the
    // JsonFields of those records. Each level is changed in its own record.
    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"outbreakBattle", &OutbreakBattleStartPostResponse::OutbreakBattle},
            ::Platform::Json::Field{"allies", &OutbreakBattleStartPostResponse::Allies},
            ::Platform::Json::Field{"support_skill_effect_value",
                                    &OutbreakBattleStartPostResponse::SupportSkillEffectValue},
            ::Platform::Json::Field{"enemies", &OutbreakBattleStartPostResponse::Enemies}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle
