// The owned cards and the teams made of them.
#include <algorithm>
#include <vector>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/ServerClock.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/net/endpoint/Card.h"
#include "infrastructure/net/endpoint/Team.h"
#include "infrastructure/protocol/Card/CardFormatters.h"
#include "infrastructure/protocol/Team/TeamFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;
using Teams = Protocol::Team::TeamListGetResponse;

constexpr std::size_t TEAM_SIZE = 3;

Reply CardList(Call& call) {
    Protocol::Card::CardListGetResponse reply;
    reply.Cards.emplace();
    for (const OwnedCard& card : call.store.Cards(call.Signed().userId)) {
        Protocol::Row::RCardInfoRow row;
        row.CardUid = card.serial;
        row.CardId = card.cardId;
        row.Rank = card.level;
        row.CreateAt = ServerClock::WallTime(card.obtainedAt);
        reply.Cards->push_back(row);
    }
    return Reply::Json(reply);
}

// One team of each kind: the first card of each of the first three fighters the player owns.
Reply TeamList(Call& call) {
    const auto masters = Master::Card::Map().ReadAll(*call.world.Master());
    Teams::BattleGetResponse::TeamGetResponse battle;
    Teams::Trainings::TeamGetResponse training;
    Teams::FavoriteGetResponse::TeamGetResponse favorite;
    battle.TeamNum = training.TeamNum = favorite.TeamNum = 1;
    battle.Entry.emplace();
    training.Entry.emplace();
    favorite.Entry.emplace();
    for (const OwnedCard& card : call.store.Cards(call.Signed().userId)) {
        const auto master = std::find_if(masters.begin(), masters.end(),
                                         [&](const Master::Card& row) { return row.CardId == card.cardId; });
        if (master == masters.end() || battle.Entry->size() == TEAM_SIZE ||
            std::any_of(battle.Entry->begin(), battle.Entry->end(),
                        [&](const auto& entry) { return entry.FighterId == master->FighterId; })) {
            continue;
        }
        battle.Entry->push_back({card.serial, master->FighterId});
        training.Entry->push_back({master->FighterId});
        favorite.Entry->push_back({card.serial, 0});
    }
    Teams reply;
    reply.Battle.DefaultTeamNum = reply.Training.DefaultTeamNum = reply.Favorite.DefaultTeamNum = 1;
    reply.Battle.Teams.emplace(1, battle);
    reply.Training.Teams.emplace(1, training);
    reply.Favorite.Teams.emplace(1, favorite);
    return Reply::Json(reply);
}

}  // namespace

void AddCardReplies(GameApi& api) {
    api.Get(EndPoint::Card::List, CardList);
    api.Get(EndPoint::Team::List, TeamList);
}

}  // namespace VRDA::DevTools::SampleServer
