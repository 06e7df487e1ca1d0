// The teams: the list of every kind and number, storing one team, and a battle team's support cards. A stored
// team names owned cards of the fighters it places, each fighter once.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devtools/sampleserver/CardRows.h"
#include "devtools/sampleserver/FightTeams.h"
#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/Teams.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/net/endpoint/Team.h"
#include "infrastructure/protocol/Team/TeamFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::Team;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;
using List = Protocol::TeamListGetResponse;

// Finds the fighter through the card's master row. A card whose id has no row gives nullopt, which
// Starting skips and Checked refuses.
std::optional<std::int32_t> FighterOfCard(const std::vector<Master::Card>& masters, const OwnedCard& card) {
    const auto master = std::find_if(masters.begin(), masters.end(),
                                     [&](const Master::Card& row) { return row.CardId == card.cardId; });
    if (master == masters.end()) {
        return std::nullopt;
    }
    return master->FighterId;
}

// Builds the team shown while none is stored, walking the owned cards in the store's order. With
// cards of fighters 7, 7, 9, 12 and 15 the slots go to the first card of 7, then 9, then 12. A
// player with cards of two fighters gets two slots.
std::vector<TeamSlot> Starting(Call& call, const std::string& category) {
    const auto masters = Master::Card::Map().ReadAll(*call.world.Master());
    std::vector<TeamSlot> slots;
    std::set<std::int32_t> fighters;
    for (const OwnedCard& card : call.store.Cards(call.Signed().userId)) {
        const auto fighter = FighterOfCard(masters, card);
        // The insert comes last because it also marks the fighter as used: a card without a master
        // row must not reach the dereference, and a false second means an earlier card already
        // placed this fighter.
        if (!fighter || slots.size() == Teams::SIZE || !fighters.insert(*fighter).second) {
            continue;
        }
        // Each kind fills only the slot fields its entries use: battle the fighter and the card,
        // training the fighter alone, favorite the card and its graphic. Checked relies on the
        // unused ones being nullopt.
        if (category == Teams::BATTLE) {
            slots.push_back({fighter, card.serial, std::nullopt});
        } else if (category == Teams::TRAINING) {
            slots.push_back({fighter, std::nullopt, std::nullopt});
        } else {
            slots.push_back({std::nullopt, card.serial, card.graphic});
        }
    }
    return slots;
}

// Builds one kind's part of the list. toEntry turns a slot into that kind's own entry type, so the
// numbering and the fallback to a starting team are written once for the three kinds.
template <class Kind, class ToEntry>
Kind KindOf(Call& call, const std::string& category, ToEntry toEntry) {
    Kind kind;
    kind.DefaultTeamNum = 1;
    kind.Teams.emplace();
    for (std::int32_t number = 1; number <= Teams::COUNT; ++number) {
        // The first value_type is the vector inside the optional, the second the team struct that
        // vector holds.
        typename decltype(kind.Teams)::value_type::value_type team;
        team.TeamNum = number;
        team.Entry.emplace();
        // Goes through Teams::Slots rather than the store, so a number never saved still shows the
        // starting team.
        for (const TeamSlot& slot : Teams::Slots(call, category, number)) {
            team.Entry->push_back(toEntry(slot));
        }
        kind.Teams->push_back(std::move(team));
    }
    return kind;
}

Reply TeamList(Call& call) {
    List reply;
    // The braces fill the entry by position, and the order differs between messages: the card
    // comes first here, while the reply to a battle update takes the fighter first.
    reply.Battle = KindOf<List::BattleGetResponse>(call, Teams::BATTLE, [](const TeamSlot& slot) {
        return List::BattleGetResponse::TeamGetResponse::EntryGetResponse{slot.cardSerial, slot.fighterId};
    });
    reply.Training = KindOf<List::Trainings>(call, Teams::TRAINING, [](const TeamSlot& slot) {
        return List::Trainings::TeamGetResponse::EntryGetResponse{slot.fighterId};
    });
    reply.Favorite = KindOf<List::FavoriteGetResponse>(call, Teams::FAVORITE, [](const TeamSlot& slot) {
        return List::FavoriteGetResponse::TeamGetResponse::EntryGetResponse{slot.cardSerial, slot.graphic};
    });
    return Reply::Json(reply);
}

// Refuses a team the player could not have made; answers it as it will be stored.
std::vector<TeamSlot> Checked(Call& call, const std::string& category, std::int32_t number,
                              std::vector<TeamSlot> slots) {
    // Runs before the loop and the store call, so numbers 0 and 5 or a fourth slot never reach the
    // player's data. Fewer than three slots are accepted and padded below.
    if (number < 1 || number > Teams::COUNT || slots.size() > Teams::SIZE) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "a team is number 1 to 4 of at most three");
    }
    const auto masters = Master::Card::Map().ReadAll(*call.world.Master());
    const std::string& userId = call.Signed().userId;
    std::set<std::int32_t> fighters;
    std::set<std::int64_t> cards;
    for (const TeamSlot& slot : slots) {
        // A named card must be the player's own, have a master row, belong to the fighter named
        // beside it if there is one, and appear once. A slot without a card skips all of this, as
        // training slots and emptied ones do.
        if (slot.cardSerial) {
            const auto card = call.store.FindCard(userId, *slot.cardSerial);
            const auto fighter = card ? FighterOfCard(masters, *card) : std::nullopt;
            if (!fighter || (slot.fighterId && *slot.fighterId != *fighter) ||
                !cards.insert(*slot.cardSerial).second) {
                throw Refusal(400, RefusalCodes::BAD_REQUEST, "the team names a card it cannot hold");
            }
        }
        // Only a fighter named in the slot counts here. Favorite slots name none, so two different
        // cards of one fighter may stand in the same favorite team.
        if (slot.fighterId && !fighters.insert(*slot.fighterId).second) {
            throw Refusal(400, RefusalCodes::BAD_REQUEST, "a fighter appears twice in the team");
        }
    }
    // Stored three slots long, so an emptied team stays empty rather than starting afresh.
    slots.resize(Teams::SIZE);
    // Reached only once every slot has passed, so a refused update leaves the earlier team as it
    // was.
    call.store.StoreTeam(userId, category, number, slots);
    return slots;
}

// The common path of the three updates: read the body as Request, turn its entries into slots,
// check and store them, then answer. toSlot and toEntry carry all that differs between the kinds.
template <class Request, class Response, class ToSlot, class ToEntry>
Reply Store(Call& call, const std::string& category, ToSlot toSlot, ToEntry toEntry) {
    const auto request = call.Read<Request>();
    // A body without entries counts as an empty list, which clears the team.
    const auto entries = request.Entry.value_or(typename decltype(request.Entry)::value_type{});
    std::vector<TeamSlot> slots;
    for (const auto& entry : entries) {
        slots.push_back(toSlot(entry));
    }
    // Throws on a bad team, so the reply below is built only for one that was stored. The slots
    // are moved away here; the reply is made from entries instead and has as many as the client
    // sent, without the padding.
    Checked(call, category, request.TeamNum, std::move(slots));
    Response reply;
    reply.Category = category;
    reply.TeamNum = request.TeamNum;
    reply.Entry.emplace();
    for (const auto& entry : entries) {
        reply.Entry->push_back(toEntry(entry));
    }
    return Reply::Json(reply);
}

Reply Update(Call& call) {
    // The kind has to be known before the body can be read as the right type. This first read is
    // only for Category; Store then reads the same body again as the request of that kind.
    const std::string category = call.Read<Protocol::TeamUpdateTrainingPostRequest>().Category.value_or("");
    if (category == Teams::BATTLE) {
        return Store<Protocol::TeamUpdateBattlePostRequest, Protocol::TeamUpdateBattlePostResponse>(
            call, category,
            [](const auto& entry) {
                return TeamSlot{entry.FighterId, entry.CardUid, std::nullopt};
            },
            [](const auto& entry) {
                return Protocol::TeamUpdateBattlePostResponse::EntryPostResponse{entry.FighterId,
                                                                                 entry.CardUid};
            });
    }
    if (category == Teams::TRAINING) {
        return Store<Protocol::TeamUpdateTrainingPostRequest, Protocol::TeamUpdateTrainingPostResponse>(
            call, category,
            [](const auto& entry) {
                return TeamSlot{entry.FighterId, std::nullopt, std::nullopt};
            },
            [](const auto& entry) {
                return Protocol::TeamUpdateTrainingPostResponse::EntryPostResponse{entry.FighterId};
            });
    }
    if (category == Teams::FAVORITE) {
        return Store<Protocol::TeamUpdateFavoritePostRequest, Protocol::TeamUpdateFavoritePostResponse>(
            call, category,
            [](const auto& entry) {
                return TeamSlot{std::nullopt, entry.CardUid, entry.CardGraphic};
            },
            [](const auto& entry) {
                return Protocol::TeamUpdateFavoritePostResponse::EntryPostResponse{entry.CardUid,
                                                                                   entry.CardGraphic};
            });
    }
    throw Refusal(400, RefusalCodes::BAD_REQUEST, "no team category " + category);
}

// The support cards of a battle team, those whose support skills its fights start with.
Reply Support(Call& call) {
    // The team number is the rest of the path. from_chars stops at the first character that is no
    // digit, so the test on end refuses "3x", and the range test refuses "5".
    std::int32_t number = 0;
    const auto tail = call.pathTail;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), number);
    if (error != std::errc() || end != tail.data() + tail.size() || number < 1 || number > Teams::COUNT) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "a team is number 1 to 4");
    }
    Protocol::TeamSupportGetResponse reply;
    reply.Cards.emplace();
    for (const OwnedCard& card : FightTeams::SupportCards(call, number)) {
        reply.Cards->push_back(
            CardRows::Of<Infrastructure::Networking::API::Protocol::Row::RCardInfoRow>(card));
    }
    return Reply::Json(reply);
}

}  // namespace

// An empty result from the store means the team was never saved. The starting team is worked out
// on each call and not written back, so it follows the player's cards until an update stores a
// team.
std::vector<TeamSlot> Teams::Slots(Call& call, const std::string& category, std::int32_t number) {
    std::vector<TeamSlot> slots = call.store.Team(call.Signed().userId, category, number);
    return slots.empty() ? Starting(call, category) : slots;
}

void AddTeamReplies(GameApi& api) {
    api.Get(EndPoint::Team::List, TeamList);
    api.Post(EndPoint::Team::Update, Update);
    // Registered as a prefix because the team number follows in the path; Support reads it from
    // pathTail.
    api.AddPrefix("GET", EndPoint::Team::Support(""), Support);
}

}  // namespace VRDA::DevTools::SampleServer
