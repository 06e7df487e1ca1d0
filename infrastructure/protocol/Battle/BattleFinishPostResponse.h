/*
 * Carries what a finished fight changed: the gauges, the player's and fighters' experience, opened
 * episodes and rewards. The nested records are plain data, and each lists its own JSON keys, so
 * the outer JsonFields names only the top-level parts. Nothing here adds up or checks the numbers;
 * they are kept as they were filled in. The gauges and the player are plain members, while the
 * three lists are optional and need a test before use.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Row/ApRow.h"
#include "infrastructure/protocol/Row/BpRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Battle {

// Reply of POST "/battle/finish".
struct BattleFinishPostResponse {
    // The two stamina gauges after the fight.
    struct ActionPointPostResponse {
        Row::ApRow AP;
        Row::BpRow BP;

        bool operator==(const ActionPointPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"ap", &ActionPointPostResponse::AP},
                              ::Platform::Json::Field{"bp", &ActionPointPostResponse::BP}};
        }
    };

    // The player's experience.
    struct UserPostResponse {
        std::int32_t ExpBefore = 0;
        // The four counters are stored independently. No code here derives the total from the
        // others, so take it from this field and do not recompute it.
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

    // One fighter's gains.
    struct FighterPostResponse {
        std::int32_t FighterId = 0;
        std::int32_t ExpBefore = 0;
        std::int32_t ExpTotal = 0;
        std::int32_t ExpChange = 0;
        std::int32_t ExpBonus = 0;
        // Favorite has a total, a change and a bonus but no "before" value, unlike the experience
        // fields above.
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

    // One opened story episode.
    struct StoryPostResponse {
        std::int32_t StoryId = 0;

        bool operator==(const StoryPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"story_id", &StoryPostResponse::StoryId}};
        }
    };

    // One reward.
    struct RewardPostResponse {
        std::int32_t RewardType = 0;  // 1 item, 2 card
        // Only meaningful together with RewardType: the same number may stand for an item under
        // type 1 and for a card under type 2.
        std::int32_t RewardId = 0;
        // The key for this member is "reward_quantity", not "reward_change" as the naming of the
        // other fields would suggest. Renaming the key to match the member would break the
        // binding.
        std::int32_t RewardChange = 0;
        std::int32_t RewardBonus = 0;

        bool operator==(const RewardPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"reward_type", &RewardPostResponse::RewardType},
                              ::Platform::Json::Field{"reward_id", &RewardPostResponse::RewardId},
                              ::Platform::Json::Field{"reward_quantity", &RewardPostResponse::RewardChange},
                              ::Platform::Json::Field{"reward_bonus", &RewardPostResponse::RewardBonus}};
        }
    };

    // Not optional, so this part and User exist even in a default-constructed reply; zeros in User
    // therefore do not prove that the values were received.
    ActionPointPostResponse ActionPoint;
    UserPostResponse User;
    // For this list and the two after it, "none" and an empty list are distinct states.
    std::optional<std::vector<FighterPostResponse>> Fighters;
    std::optional<std::vector<StoryPostResponse>> Stories;  // episodes the fight opened
    std::optional<std::vector<RewardPostResponse>> Rewards;
    // A number used as a flag, 0 by default. It is separate from IsCardOverflow, so a fight that
    // wins both kinds of reward can report either, both or neither.
    std::int32_t IsItemOverflow = 0;  // 1: won items went to the present box
    std::int32_t IsCardOverflow = 0;  // 1: won cards went to the present box

    // Compares member by member and needs an equality operator on the nested records and rows too.
    // Lists compare in order: rewards {item 5, card 7} and {card 7, item 5} are unequal.
    bool operator==(const BattleFinishPostResponse&) const = default;

    // The nested types must be complete before this point, and a new member has to be added to
    // this table by hand; one left out still compiles and takes part in the comparison, but has no
    // JSON key.
    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"action_point", &BattleFinishPostResponse::ActionPoint},
            ::Platform::Json::Field{"user", &BattleFinishPostResponse::User},
            ::Platform::Json::Field{"fighters", &BattleFinishPostResponse::Fighters},
            ::Platform::Json::Field{"stories", &BattleFinishPostResponse::Stories},
            ::Platform::Json::Field{"rewards", &BattleFinishPostResponse::Rewards},
            ::Platform::Json::Field{"is_item_overflow", &BattleFinishPostResponse::IsItemOverflow},
            ::Platform::Json::Field{"is_card_overflow", &BattleFinishPostResponse::IsCardOverflow}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Battle
