/*
 * Describes an outbreak battle in progress: the battle's own row, the fighters with their cards,
 * and the enemies with their remaining hit points. The two nested records are the elements of the
 * lists in the outer reply. Each struct maps its members to JSON keys in its own JsonFields, so a
 * change to a nested record stays within that record.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Row/EOutbreakBattleActivateRow.h"
#include "infrastructure/protocol/Row/RCardInfoRow.h"
#include "infrastructure/protocol/Row/RFighterInfoRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle {

// Reply of GET "/outbreakBattle/current/" + event id.
struct OutbreakBattleCurrentGetResponse {
    // One fighter with its card.
    struct FighterGetRequest {
        // Both rows are held by value, so this type has no separate state for a missing fighter or
        // card.
        Row::RFighterInfoRow Fighter;
        Row::RCardInfoRow Card;

        bool operator==(const FighterGetRequest&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"fighter", &FighterGetRequest::Fighter},
                              ::Platform::Json::Field{"card", &FighterGetRequest::Card}};
        }
    };

    // One enemy of the intruder with its present hit points; it carries no attacks.
    struct EnemieGetRequest {
        std::int32_t EnemyId = 0;
        std::int32_t Num = 0;
        std::int32_t Rank = 0;
        std::int32_t Attribute = 0;
        // Defaults to 0, as does MaxHp, so check MaxHp before dividing. Divide as floating point:
        // 30 of 120 is 0.25, but integer division gives 0.
        std::int32_t CurrentHp = 0;
        std::int32_t MaxHp = 0;
        std::int32_t Atk = 0;
        std::int32_t Agi = 0;

        bool operator==(const EnemieGetRequest&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"enemy_id", &EnemieGetRequest::EnemyId},
                              ::Platform::Json::Field{"num", &EnemieGetRequest::Num},
                              ::Platform::Json::Field{"rank", &EnemieGetRequest::Rank},
                              ::Platform::Json::Field{"attribute", &EnemieGetRequest::Attribute},
                              ::Platform::Json::Field{"current_hp", &EnemieGetRequest::CurrentHp},
                              ::Platform::Json::Field{"max_hp", &EnemieGetRequest::MaxHp},
                              ::Platform::Json::Field{"atk", &EnemieGetRequest::Atk},
                              ::Platform::Json::Field{"agi", &EnemieGetRequest::Agi}};
        }
    };

    std::int32_t Bp = 0;  // a plain number here, a gauge row in the retire reply
    Row::EOutbreakBattleActivateRow OutbreakBattle;
    std::int32_t FighterTeamNum = 0;
    std::optional<std::vector<FighterGetRequest>> Fighters;
    // The position carries the role, with the leader at index 0, so sorting or filtering the list
    // loses it.
    std::optional<std::vector<EnemieGetRequest>> Enemies;  // leader, second, third

    // Being defaulted, this relies on the row types having their own ==; if one lost it, this
    // operator would be deleted.
    bool operator==(const OutbreakBattleCurrentGetResponse&) const = default;

    static constexpr auto JsonFields() {
        // The key styles are mixed: outbreakBattle and fighterTeamNum are camelCase, while enemy
        // keys such as current_hp are snake_case.
        return std::tuple{
            ::Platform::Json::Field{"bp", &OutbreakBattleCurrentGetResponse::Bp},
            ::Platform::Json::Field{"outbreakBattle", &OutbreakBattleCurrentGetResponse::OutbreakBattle},
            ::Platform::Json::Field{"fighterTeamNum", &OutbreakBattleCurrentGetResponse::FighterTeamNum},
            ::Platform::Json::Field{"fighters", &OutbreakBattleCurrentGetResponse::Fighters},
            ::Platform::Json::Field{"enemies", &OutbreakBattleCurrentGetResponse::Enemies}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle
