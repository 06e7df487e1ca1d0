/*
 * Holds the reply that closes a fight: gauges, experience, released episodes, rewards and event
 * points. Small nested records describe the parts, and the outer struct puts them together, single
 * ones by value and repeated ones as optional lists. Each record lists its members in JsonFields
 * as pairs of JSON key and member pointer, so the mapping is plain data and no parsing is written
 * here. The records enforce no rule between their values; they only carry and compare them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Row/ApRow.h"
#include "infrastructure/protocol/Row/BpRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle {

// Reply of POST "/outbreakBattle/finish".
struct OutbreakBattleFinishPostResponse {
    // The player's two gauges.
    struct ActionPointPostResponse {
        // Member and key differ in case here, AP against "ap". The retire reply spells its own
        // member Bp for the same key "bp".
        Row::ApRow AP;
        Row::BpRow BP;

        bool operator==(const ActionPointPostResponse&) const = default;

        // Static because pointers to members need no object, and auto because the tuple's type
        // grows with its list of fields.
        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"ap", &ActionPointPostResponse::AP},
                              ::Platform::Json::Field{"bp", &ActionPointPostResponse::BP}};
        }
    };

    // The player's experience.
    struct UserPostResponse {
        std::int32_t ExpBefore = 0;
        std::int32_t ExpTotal = 0;
        std::int32_t ExpChange = 0;
        std::int32_t ExpBonus = 0;

        bool operator==(const UserPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"exp_before", &UserPostResponse::ExpBefore},
                              ::Platform::Json::Field{"exp_total", &UserPostResponse::ExpTotal},
                              ::Platform::Json::Field{"exp_change", &UserPostResponse::ExpChange},
                              ::Platform::Json::Field{"exp_bonus", &UserPostResponse::ExpBonus}};
        }
    };

    // One fighter after the fight.
    struct FighterPostResponse {
        // The eight members share one type, so a positional initialiser such as {7, 100, 150, 50}
        // depends on this order: fighter 7, 100 before, 150 total, 50 change. Swapping two members
        // would still compile and silently shift the values.
        std::int32_t FighterId = 0;
        std::int32_t ExpBefore = 0;
        std::int32_t ExpTotal = 0;
        std::int32_t ExpChange = 0;
        std::int32_t ExpBonus = 0;
        std::int32_t FavoriteTotal = 0;
        std::int32_t FavoriteChange = 0;
        std::int32_t FavoriteBonus = 0;

        bool operator==(const FighterPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"fighter_id", &FighterPostResponse::FighterId},
                ::Platform::Json::Field{"exp_before", &FighterPostResponse::ExpBefore},
                ::Platform::Json::Field{"exp_total", &FighterPostResponse::ExpTotal},
                ::Platform::Json::Field{"exp_change", &FighterPostResponse::ExpChange},
                ::Platform::Json::Field{"exp_bonus", &FighterPostResponse::ExpBonus},
                ::Platform::Json::Field{"favorite_total", &FighterPostResponse::FavoriteTotal},
                ::Platform::Json::Field{"favorite_change", &FighterPostResponse::FavoriteChange},
                ::Platform::Json::Field{"favorite_bonus", &FighterPostResponse::FavoriteBonus}};
        }
    };

    // One released episode.
    struct StoryPostResponse {
        // A record around a single id, so an episode travels as an object with "story_id", not as
        // a bare number like the entries of EventPointRewardIds.
        std::int32_t StoryId = 0;

        bool operator==(const StoryPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"story_id", &StoryPostResponse::StoryId}};
        }
    };

    // One reward.
    struct RewardPostResponse {
        // The default 0 lies outside the range, so a record that was never filled matches no
        // reward type.
        std::int32_t RewardType = 0;  // 1 to 8, as the reward types
        std::int32_t RewardId = 0;
        std::int32_t RewardChange = 0;
        std::int32_t RewardBonus = 0;

        bool operator==(const RewardPostResponse&) const = default;

        // The key of RewardChange is "reward_quantity", not "reward_change" as the pattern of the
        // other records suggests. Renaming the member is harmless to the wire format, renaming the
        // key is not.
        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"reward_type", &RewardPostResponse::RewardType},
                              ::Platform::Json::Field{"reward_id", &RewardPostResponse::RewardId},
                              ::Platform::Json::Field{"reward_quantity", &RewardPostResponse::RewardChange},
                              ::Platform::Json::Field{"reward_bonus", &RewardPostResponse::RewardBonus}};
        }
    };

    // The event points of the fight.
    struct EventPointPostResponse {
        std::int32_t PointChange = 0;
        std::int32_t PointBonus = 0;
        std::int32_t TotalPoint = 0;
        // the event point rewards the fight reached
        std::optional<std::vector<std::int32_t>> EventPointRewardIds;

        bool operator==(const EventPointPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"point_change", &EventPointPostResponse::PointChange},
                              ::Platform::Json::Field{"point_bonus", &EventPointPostResponse::PointBonus},
                              ::Platform::Json::Field{"total_point", &EventPointPostResponse::TotalPoint},
                              ::Platform::Json::Field{"event_point_reward_ids",
                                                      &EventPointPostResponse::EventPointRewardIds}};
        }
    };

    ActionPointPostResponse ActionPoint;
    UserPostResponse User;
    // For this list and the two below, no list and an empty list are different states and compare
    // unequal. Test that the optional holds a value before going through it.
    std::optional<std::vector<FighterPostResponse>> Fighters;
    std::optional<std::vector<StoryPostResponse>> Stories;
    std::optional<std::vector<RewardPostResponse>> Rewards;
    // An integer and not a bool, so compare with 1: a plain non-zero test would also accept 2.
    std::int32_t IsItemOverflow = 0;  // exactly 1: an item reward did not fit
    std::int32_t IsCardOverflow = 0;  // exactly 1: a card reward did not fit
    EventPointPostResponse EventPoint;

    // Compares member by member, and lists by position: stories 1, 2 and stories 2, 1 are unequal.
    // It also relies on the gauge rows having a usable comparison of their own.
    bool operator==(const OutbreakBattleFinishPostResponse&) const = default;

    // A new member takes part in the comparison by itself, but it gets a JSON key only through an
    // entry added here.
    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"action_point", &OutbreakBattleFinishPostResponse::ActionPoint},
            ::Platform::Json::Field{"user", &OutbreakBattleFinishPostResponse::User},
            ::Platform::Json::Field{"fighters", &OutbreakBattleFinishPostResponse::Fighters},
            ::Platform::Json::Field{"stories", &OutbreakBattleFinishPostResponse::Stories},
            ::Platform::Json::Field{"rewards", &OutbreakBattleFinishPostResponse::Rewards},
            ::Platform::Json::Field{"is_item_overflow", &OutbreakBattleFinishPostResponse::IsItemOverflow},
            ::Platform::Json::Field{"is_card_overflow", &OutbreakBattleFinishPostResponse::IsCardOverflow},
            ::Platform::Json::Field{"event_point", &OutbreakBattleFinishPostResponse::EventPoint}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle
