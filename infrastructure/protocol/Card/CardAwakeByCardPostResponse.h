/*
 * Holds the reply as two values of one nested record, the awakened card and the material card,
 * told apart only by their JSON key. The outer JsonFields names the two records and the nested one
 * names the nine keys inside each.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Card {

// Reply of POST "/card/awakeByCard".
struct CardAwakeByCardPostResponse {
    // An awakened or consumed card.
    struct CardPostResponse {
        // Needs 64 bits, unlike CardId; storing it in a 32-bit variable can cut off its upper
        // half.
        std::int64_t CardUid = 0;
        std::int32_t CardId = 0;
        std::int32_t Rank = 0;       // the card's level
        std::int32_t Awakening = 0;  // 0 to 3
        std::int32_t LimitBreak = 0;
        std::int32_t CardGraphic = 0;
        std::int32_t Status = 0;
        // An integer rather than a bool, so == tells 1 from 2 although both count as true in a
        // condition.
        std::int32_t IsLock = 0;
        ::Platform::DateTime CreateAt;

        bool operator==(const CardPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"card_uid", &CardPostResponse::CardUid},
                              ::Platform::Json::Field{"card_id", &CardPostResponse::CardId},
                              ::Platform::Json::Field{"rank", &CardPostResponse::Rank},
                              ::Platform::Json::Field{"awakening", &CardPostResponse::Awakening},
                              ::Platform::Json::Field{"limit_break", &CardPostResponse::LimitBreak},
                              ::Platform::Json::Field{"card_graphic", &CardPostResponse::CardGraphic},
                              ::Platform::Json::Field{"status", &CardPostResponse::Status},
                              ::Platform::Json::Field{"is_lock", &CardPostResponse::IsLock},
                              ::Platform::Json::Field{"create_at", &CardPostResponse::CreateAt}};
        }
    };

    // Held by value, so there is no empty state: a default-constructed reply has a card with
    // CardUid 0, not an absent card.
    CardPostResponse Card;
    CardPostResponse MaterialCard;

    bool operator==(const CardAwakeByCardPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"card", &CardAwakeByCardPostResponse::Card},
            ::Platform::Json::Field{"material_card", &CardAwakeByCardPostResponse::MaterialCard}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Card
