/*
 * Describes the JSON that closes a training run: the experience of the player and of the fighters,
 * both gauges, the unlocked episodes, the rewards and two overflow flags. The nested structs are
 * plain data, and each lists its own keys, which the outer JsonFields ties together through its
 * members. The player's part and the gauges are held by value and exist in any reply object, while
 * the three lists are optional and need a test before use.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Row/ApRow.h"
#include "infrastructure/protocol/Row/BpRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Training {

// Reply of POST "/training/finish".
struct TrainingFinishPostResponse {
    // The player's experience.
    struct UserPostResponse {
        std::int32_t ExpBefore = 0;
        // The JSON key is "exp_total"; it comes from the string in JsonFields, so the spelling of
        // the member does not reach the server.
        std::int32_t ExpTotoal = 0;
        std::int32_t ExpChange = 0;
        std::int32_t ExpBonus = 0;

        bool operator==(const UserPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"exp_before", &UserPostResponse::ExpBefore},
                              ::Platform::Json::Field{"exp_total", &UserPostResponse::ExpTotoal},
                              ::Platform::Json::Field{"exp_change", &UserPostResponse::ExpChange},
                              ::Platform::Json::Field{"exp_bonus", &UserPostResponse::ExpBonus}};
        }
    };

    // The result of one fighter.
    struct FighterPostResponse {
        // Ties the result to a fighter. The place in Fighters is not linked to a team slot by
        // anything in this type.
        std::int32_t FighterId = 0;
        std::int32_t ExpBefore = 0;
        std::int32_t ExpTotoal = 0;
        std::int32_t ExpChange = 0;
        std::int32_t ExpBonus = 0;
        // The favourite values have no "before" member, unlike the experience above, so code that
        // handles both groups alike cannot expect one.
        std::int32_t FavoriteTotal = 0;
        std::int32_t FavoriteChange = 0;
        std::int32_t FavoriteBonus = 0;

        bool operator==(const FighterPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"fighter_id", &FighterPostResponse::FighterId},
                ::Platform::Json::Field{"exp_before", &FighterPostResponse::ExpBefore},
                ::Platform::Json::Field{"exp_total", &FighterPostResponse::ExpTotoal},
                ::Platform::Json::Field{"exp_change", &FighterPostResponse::ExpChange},
                ::Platform::Json::Field{"exp_bonus", &FighterPostResponse::ExpBonus},
                ::Platform::Json::Field{"favorite_total", &FighterPostResponse::FavoriteTotal},
                ::Platform::Json::Field{"favorite_change", &FighterPostResponse::FavoriteChange},
                ::Platform::Json::Field{"favorite_bonus", &FighterPostResponse::FavoriteBonus}};
        }
    };

    // One unlocked story episode.
    struct StoryPostResponse {
        // The only member, kept in a struct because the list holds objects with a "story_id" key
        // and not bare numbers.
        std::int32_t StoryId = 0;

        bool operator==(const StoryPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"story_id", &StoryPostResponse::StoryId}};
        }
    };

    // One reward of the run.
    struct RewardPostResponse {
        std::int32_t RewardType = 0;  // 1 item, 2 card
        // Has to be read together with RewardType: the same number stands for an item under type 1
        // and for a card under type 2.
        std::int32_t RewardId = 0;
        std::int32_t RewardQuantity = 0;
        // Kept apart from RewardQuantity under its own key; nothing in this type adds the two up.
        std::int32_t RewardBonus = 0;

        bool operator==(const RewardPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"reward_type", &RewardPostResponse::RewardType},
                              ::Platform::Json::Field{"reward_id", &RewardPostResponse::RewardId},
                              ::Platform::Json::Field{"reward_quantity", &RewardPostResponse::RewardQuantity},
                              ::Platform::Json::Field{"reward_bonus", &RewardPostResponse::RewardBonus}};
        }
    };

    std::int32_t TrainingId = 0;
    std::optional<std::string> HashKey;
    UserPostResponse User;
    // Both gauges bring their JSON keys and their comparison from the Row headers, so a change to
    // those rows also changes this reply.
    Row::ApRow Ap;  // the TP gauge, as an object
    Row::BpRow Bp;  // the FP gauge, as an object
    std::optional<std::vector<FighterPostResponse>> Fighters;
    std::optional<std::vector<StoryPostResponse>> Stories;  // episodes the run unlocked
    // A missing list and an empty one both leave no reward to show, but operator== tells them
    // apart.
    std::optional<std::vector<RewardPostResponse>> Rewards;
    // The two flags are separate integers, so one reply can set both. The starting 0 means no
    // overflow, and so does a 2, because only 1 counts.
    std::int32_t IsItemOverflow = 0;  // exactly 1: item rewards went to the present box
    std::int32_t IsCardOverflow = 0;  // exactly 1: card rewards went to the present box

    bool operator==(const TrainingFinishPostResponse&) const = default;

    // Each key must stay paired with its own member: several members share a type, so swapping
    // is_item_overflow and is_card_overflow, for example, would still compile and exchange the two
    // notices.
    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"training_id", &TrainingFinishPostResponse::TrainingId},
            ::Platform::Json::Field{"hash_key", &TrainingFinishPostResponse::HashKey},
            ::Platform::Json::Field{"user", &TrainingFinishPostResponse::User},
            ::Platform::Json::Field{"ap", &TrainingFinishPostResponse::Ap},
            ::Platform::Json::Field{"bp", &TrainingFinishPostResponse::Bp},
            ::Platform::Json::Field{"fighters", &TrainingFinishPostResponse::Fighters},
            ::Platform::Json::Field{"stories", &TrainingFinishPostResponse::Stories},
            ::Platform::Json::Field{"rewards", &TrainingFinishPostResponse::Rewards},
            ::Platform::Json::Field{"is_item_overflow", &TrainingFinishPostResponse::IsItemOverflow},
            ::Platform::Json::Field{"is_card_overflow", &TrainingFinishPostResponse::IsCardOverflow}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Training
