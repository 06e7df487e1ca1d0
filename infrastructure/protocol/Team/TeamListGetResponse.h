/*
 * Maps the reply's JSON onto nested structs, one for each of the three team groups. A group
 * carries a default team number and a list of teams, and a team carries its number and a list of
 * slots; only the slot type differs from group to group. The structs hold data and no logic, and
 * each names its own JSON keys in JsonFields. Lists and slot values are optional, so a reader has
 * to test them before use.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Team {

// Reply of GET "/team/list": every team of the player.
struct TeamListGetResponse {
    // The fight teams.
    struct BattleGetResponse {
        // One fight team.
        struct TeamGetResponse {
            // One fight-team slot.
            struct EntryGetResponse {
                // The card uid is declared before the fighter id, the reverse of the slot in the
                // fight team update, so a positional brace initialiser cannot be carried over from
                // one to the other.
                std::optional<std::int64_t> CardUid;    // counts only when FighterId has a value
                std::optional<std::int32_t> FighterId;  // none: an empty slot

                bool operator==(const EntryGetResponse&) const = default;

                // Pairs each JSON key with a member pointer, so the key does not depend on the
                // member's name. A new member has to be listed here by hand, whereas the defaulted
                // operator== takes it in by itself.
                static constexpr auto JsonFields() {
                    return std::tuple{::Platform::Json::Field{"card_uid", &EntryGetResponse::CardUid},
                                      ::Platform::Json::Field{"fighter_id", &EntryGetResponse::FighterId}};
                }
            };

            std::int32_t TeamNum = 0;
            // leader, second, third; missing trailing slots are empty
            std::optional<std::vector<EntryGetResponse>> Entry;

            // An Entry without a value and an empty list compare unequal, although both mean that
            // no slot is filled.
            bool operator==(const TeamGetResponse&) const = default;

            // No key carries a slot number, so the position in the list is the slot: two entries
            // describe the leader and the second, and the third slot is empty.
            static constexpr auto JsonFields() {
                return std::tuple{::Platform::Json::Field{"team_num", &TeamGetResponse::TeamNum},
                                  ::Platform::Json::Field{"entry", &TeamGetResponse::Entry}};
            }
        };

        // Not optional and 0 from the start, so a 0 that was sent cannot be told from a number
        // that was never set.
        std::int32_t DefaultTeamNum = 0;
        std::optional<std::vector<TeamGetResponse>> Teams;

        bool operator==(const BattleGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"default_team_num", &BattleGetResponse::DefaultTeamNum},
                              ::Platform::Json::Field{"teams", &BattleGetResponse::Teams}};
        }
    };

    // The training teams.
    struct Trainings {
        // One training team.
        struct TeamGetResponse {
            // One training-team slot.
            struct EntryGetResponse {
                // A training slot has no card uid, so the fighter id alone describes it.
                std::optional<std::int32_t> FighterId;  // none: an empty slot

                bool operator==(const EntryGetResponse&) const = default;

                static constexpr auto JsonFields() {
                    return std::tuple{::Platform::Json::Field{"fighter_id", &EntryGetResponse::FighterId}};
                }
            };

            std::int32_t TeamNum = 0;
            // leader, second, third; missing trailing slots are empty
            std::optional<std::vector<EntryGetResponse>> Entry;

            bool operator==(const TeamGetResponse&) const = default;

            static constexpr auto JsonFields() {
                return std::tuple{::Platform::Json::Field{"team_num", &TeamGetResponse::TeamNum},
                                  ::Platform::Json::Field{"entry", &TeamGetResponse::Entry}};
            }
        };

        std::int32_t DefaultTeamNum = 0;
        // The element is this group's own TeamGetResponse. The type of the same name in
        // BattleGetResponse is a different one, and the two do not convert into each other.
        std::optional<std::vector<TeamGetResponse>> Teams;

        bool operator==(const Trainings&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"default_team_num", &Trainings::DefaultTeamNum},
                              ::Platform::Json::Field{"teams", &Trainings::Teams}};
        }
    };

    // The favourite teams.
    struct FavoriteGetResponse {
        // One favourite team.
        struct TeamGetResponse {
            // One favourite slot.
            struct EntryGetResponse {
                // This slot has no fighter id, so the card uid takes over the part of telling a
                // filled slot from an empty one.
                std::optional<std::int64_t> CardUid;  // none: an empty slot
                // 1 the awakened picture, another number the normal one; none: an empty slot
                std::optional<std::int32_t> CardGraphic;

                bool operator==(const EntryGetResponse&) const = default;

                static constexpr auto JsonFields() {
                    return std::tuple{
                        ::Platform::Json::Field{"card_uid", &EntryGetResponse::CardUid},
                        ::Platform::Json::Field{"card_graphic", &EntryGetResponse::CardGraphic}};
                }
            };

            std::int32_t TeamNum = 0;
            // leader, second, third; missing trailing slots are empty
            std::optional<std::vector<EntryGetResponse>> Entry;

            bool operator==(const TeamGetResponse&) const = default;

            static constexpr auto JsonFields() {
                return std::tuple{::Platform::Json::Field{"team_num", &TeamGetResponse::TeamNum},
                                  ::Platform::Json::Field{"entry", &TeamGetResponse::Entry}};
            }
        };

        std::int32_t DefaultTeamNum = 0;
        std::optional<std::vector<TeamGetResponse>> Teams;

        bool operator==(const FavoriteGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"default_team_num", &FavoriteGetResponse::DefaultTeamNum},
                ::Platform::Json::Field{"teams", &FavoriteGetResponse::Teams}};
        }
    };

    BattleGetResponse Battle;
    Trainings Training;
    FavoriteGetResponse Favorite;

    // Compares member by member down to the slots. It relies on the operator== of each nested
    // type; if one were removed, this one would be deleted.
    bool operator==(const TeamListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"battle", &TeamListGetResponse::Battle},
                          ::Platform::Json::Field{"training", &TeamListGetResponse::Training},
                          ::Platform::Json::Field{"favorite", &TeamListGetResponse::Favorite}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Team
