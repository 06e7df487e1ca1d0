/*
 * Translates between the server's team messages and the domain's team objects, in both directions.
 * A read turns one list reply into a RefreshResult holding fight, training and favourite teams,
 * and the getters copy the part they need out of it. An update turns a domain team into a request
 * of three entries, posts it, and only then reads the list again for its answer. Building a fight
 * team automatically is separate from this: it works on its arguments alone and finishes within
 * the call. The repository keeps no team state between calls; it holds just a reference to the
 * HTTP client.
 */
#include "infrastructure/repository/TeamRepository.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "domain/system/Result.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/endpoint/Team.h"
#include "infrastructure/protocol/Team/TeamFormatters.h"
#include "infrastructure/protocol/Team/TeamListGetResponse.h"
#include "infrastructure/protocol/Team/TeamUpdateBattlePostResponse.h"
#include "infrastructure/protocol/Team/TeamUpdateFavoritePostResponse.h"
#include "infrastructure/protocol/Team/TeamUpdateRequestFactory.h"
#include "infrastructure/protocol/Team/TeamUpdateTrainingPostResponse.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository {

namespace {

namespace Team = Domain::Team;
namespace Messages = Networking::API::Protocol::Team;
using Domain::System::IResult;
using Domain::System::Result;
using Messages::TeamListGetResponse;
namespace EndPoint = Networking::API::EndPoint;

// The three is also built into PlacesOf, which names the three slot getters, and into the create
// calls, which pass places 0 to 2 one by one. A change here has to be matched there.
constexpr std::size_t SLOT_COUNT = 3;

// Gives null both for a null element and for one that is not an ISome, since dynamic_cast of a
// null pointer is null. The pointer refers into the element, so it is good only as long as
// something still owns that element.
template <class Element>
const Element* SomeValue(const std::shared_ptr<const Team::ISlotElement<Element>>& element) {
    const auto* some = dynamic_cast<const Team::ISome<Element>*>(element.get());
    return some ? &some->Value() : nullptr;
}

// A null slot is not the same as an empty one: an empty slot is an object whose elements are None,
// and it passes here. Only a missing object throws.
template <class Slot>
const Slot& RequireSlot(const std::shared_ptr<const Slot>& slot) {
    if (!slot) {
        throw Platform::NullReferenceException("a team place holds no slot");
    }
    return *slot;
}

// Leader, second, third is the order in which the update functions write their entries and ToTeam
// reads them back. The pointers are borrowed, so the team has to outlive the array.
template <class Slot>
std::array<const Slot*, SLOT_COUNT> PlacesOf(const Team::ITeam<Slot>& team) {
    return {&RequireSlot(team.Leader()), &RequireSlot(team.Second()), &RequireSlot(team.Third())};
}

// One team of the reply: its entries fill the places in order, and places after a short list stay
// empty.
template <class Slot, class TeamMessage, class ToSlot, class Create>
std::shared_ptr<const Team::ITeam<Slot>> ToTeam(const TeamMessage& team, ToSlot toSlot,
                                                const std::shared_ptr<const Slot>& empty, Create create) {
    const Team::TeamNumber number(team.TeamNum);
    // Each place starts out on the same shared empty slot, which works because slots are held as
    // const. With two entries, places 0 and 1 are replaced and place 2 keeps the empty slot.
    std::array<std::shared_ptr<const Slot>, SLOT_COUNT> places{empty, empty, empty};
    if (team.Entry) {
        // This check has to stay ahead of the loop, which writes places[i] without a bound of its
        // own. A reply with four entries throws here instead of writing past the array.
        if (team.Entry->size() > SLOT_COUNT) {
            throw Platform::InvalidOperationException("team " + std::to_string(team.TeamNum) + " has " +
                                                      std::to_string(team.Entry->size()) +
                                                      " entries; a team has three places");
        }
        for (std::size_t i = 0; i < team.Entry->size(); ++i) {
            places[i] = toSlot((*team.Entry)[i]);
        }
    }
    return create(number, places[0], places[1], places[2]);
}

// The steps shared by the three kinds of team; what differs comes in as the slot converter, the
// empty slot and the factory function. Slot is deduced from the empty slot, so that argument must
// already be a pointer to the const interface type. A kind without a team list gets an empty list,
// while its default team number is set in either case.
template <class Record, class KindMessage, class ToSlot, class Slot, class Create>
Record ToRecord(const KindMessage& kind, ToSlot toSlot, const std::shared_ptr<const Slot>& empty,
                Create create) {
    Record record;
    record.SetDefaultTeamNumber(Team::TeamNumber(kind.DefaultTeamNum));
    typename Record::TeamList teams;
    if (kind.Teams) {
        for (const auto& team : *kind.Teams) {
            teams.push_back(ToTeam<Slot>(team, toSlot, empty, create));
        }
    }
    record.SetTeams(std::move(teams));
    return record;
}

// Both elements are None, so SomeValue answers null for each and FightUpdate writes an entry
// without ids for such a place.
std::shared_ptr<const Team::IFightTeamSlot> EmptyFightSlot() {
    return Team::SlotFactory::CreateFightTeamSlot(Team::SlotElement::None<Team::Fighter>(),
                                                  Team::SlotElement::None<Team::Card>());
}

std::shared_ptr<const Team::ITrainingTeamSlot> EmptyTrainingSlot() {
    return Team::SlotFactory::CreateTrainingTeamSlot(Team::SlotElement::None<Team::Fighter>());
}

std::shared_ptr<const Team::IFavoriteTeamSlot> EmptyFavoriteSlot() {
    return Team::SlotFactory::CreateFavoriteTeamSlot(Team::SlotElement::None<Team::Favorite>());
}

// Only an absent id means an empty place. An id that is present is used as it is, whatever its
// value.
std::shared_ptr<const Team::ISlotElement<Team::Fighter>> FighterElement(
    const std::optional<std::int32_t>& fighterId) {
    if (!fighterId) {
        return Team::SlotElement::None<Team::Fighter>();
    }
    return Team::SlotElement::Some(Team::Fighter(Domain::Fighter::FighterId(*fighterId)));
}

// A card counts only together with the fighter it is set on.
std::shared_ptr<const Team::IFightTeamSlot> ToFightSlot(
    const TeamListGetResponse::BattleGetResponse::TeamGetResponse::EntryGetResponse& entry) {
    // Both ids have to be present. Fighter 7 with card 55 gives card 55 set on fighter 7; card 55
    // without a fighter gives a slot in which both elements are None.
    auto card = entry.FighterId && entry.CardUid
                    ? Team::SlotElement::Some(Team::Card(Domain::MyCard::CardId(*entry.CardUid),
                                                         Domain::Fighter::FighterId(*entry.FighterId)))
                    : Team::SlotElement::None<Team::Card>();
    return Team::SlotFactory::CreateFightTeamSlot(FighterElement(entry.FighterId), std::move(card));
}

std::shared_ptr<const Team::ITrainingTeamSlot> ToTrainingSlot(
    const TeamListGetResponse::Trainings::TeamGetResponse::EntryGetResponse& entry) {
    return Team::SlotFactory::CreateTrainingTeamSlot(FighterElement(entry.FighterId));
}

// Only picture 1 is the awakened one.
std::shared_ptr<const Team::IFavoriteTeamSlot> ToFavoriteSlot(
    const TeamListGetResponse::FavoriteGetResponse::TeamGetResponse::EntryGetResponse& entry) {
    // The picture number is needed as well as the card: card 9 without a picture number leaves the
    // place empty. With picture 1 the flag is true, with 0 or any other number it is false.
    auto card = entry.CardUid && entry.CardGraphic
                    ? Team::SlotElement::Some(
                          Team::Favorite(Domain::MyCard::CardId(*entry.CardUid), *entry.CardGraphic == 1))
                    : Team::SlotElement::None<Team::Favorite>();
    return Team::SlotFactory::CreateFavoriteTeamSlot(std::move(card));
}

// All three kinds are converted together, so an entry that throws in one of them fails the whole
// result. A favourite team with four entries therefore also stops a caller who wanted only the
// fight teams.
Team::RefreshResult ToRefreshResult(const TeamListGetResponse& message) {
    Team::RefreshResult result;
    result.SetFightTeams(ToRecord<Team::RefreshResult::FightTeamResult>(
        message.Battle, ToFightSlot, EmptyFightSlot(), Team::TeamFactory::CreateFightTeam));
    result.SetTrainingTeams(ToRecord<Team::RefreshResult::TrainingTeamResult>(
        message.Training, ToTrainingSlot, EmptyTrainingSlot(), Team::TeamFactory::CreateTrainingTeam));
    result.SetFavoriteTeams(ToRecord<Team::RefreshResult::FavoriteTeamsResult>(
        message.Favorite, ToFavoriteSlot, EmptyFavoriteSlot(), Team::TeamFactory::CreateFavoriteTeam));
    return result;
}

// Works for each pair of types that share the Teams and default number accessors. The number is
// optional in the source, and when it is unset the target's number is left unset too instead of
// being read through an empty optional.
template <class Target, class Source>
Target CopyTeams(const Source& source) {
    Target target;
    target.SetTeams(source.Teams());
    if (source.defaultTeamNumber()) {
        target.SetDefaultTeamNumber(*source.defaultTeamNumber());
    }
    return target;
}

// The selector runs only on success, since a failure has no RefreshResult to choose from. The
// failure is wrapped again because the result type changes with Target. Selectors return a
// reference, so the chosen record is not copied before CopyTeams reads it.
template <class Target, class Select>
IResult<Target> FromRefresh(const IResult<Team::RefreshResult>& refreshed, Select select) {
    if (const auto* failure = refreshed.AsFailure()) {
        return Result::Failure<Target>(*failure);
    }
    return Result::Success(CopyTeams<Target>(select(refreshed.AsSuccess()->Result())));
}

// There are three entries whatever the team holds, because position is what tells the places
// apart. With fighter 7 leading, nobody second and fighter 9 third, the entries are 7, blank, 9;
// if the blank were skipped, 9 would move into the second place.
Messages::TeamUpdateBattlePostRequest FightUpdate(const Team::FightTeam& team) {
    using Entry = Messages::TeamUpdateBattlePostRequest::EntryPostResponse;
    std::vector<Entry> entries;
    for (const Team::IFightTeamSlot* slot : PlacesOf(team)) {
        Entry entry;
        if (const auto* fighter = SomeValue(slot->Fighter())) {
            entry.FighterId = fighter->Id().Value();
            // The card is looked at only inside the fighter branch, which matches ToFightSlot: a
            // card without a fighter is neither read nor sent.
            if (const auto* card = SomeValue(slot->Card())) {
                entry.CardUid = card->Id().Value();
            }
        }
        entries.push_back(entry);
    }
    return Messages::TeamUpdateRequestFactory::CreateBattle(team.Id().Value(), entries);
}

// Follows the same three-entry rule as FightUpdate; training slots carry a fighter and no card, so
// a filled entry holds one id.
Messages::TeamUpdateTrainingPostRequest TrainingUpdate(const Team::TrainingTeam& team) {
    using Entry = Messages::TeamUpdateTrainingPostRequest::EntryPostResponse;
    std::vector<Entry> entries;
    for (const Team::ITrainingTeamSlot* slot : PlacesOf(team)) {
        Entry entry;
        if (const auto* fighter = SomeValue(slot->Fighter())) {
            entry.FighterId = fighter->Id().Value();
        }
        entries.push_back(entry);
    }
    return Messages::TeamUpdateRequestFactory::CreateTraining(team.Id().Value(), entries);
}

// Unlike the other two updates, this request is built without the team's own id, so the number in
// the team passed in has no influence on it.
Messages::TeamUpdateFavoritePostRequest FavoriteUpdate(const Team::FavoriteTeam& team) {
    using Entry = Messages::TeamUpdateFavoritePostRequest::EntryPostResponse;
    std::vector<Entry> entries;
    for (const Team::IFavoriteTeamSlot* slot : PlacesOf(team)) {
        Entry entry;
        if (const auto* card = SomeValue(slot->Card())) {
            entry.CardUid = card->Id().Value();
            // The inverse of ToFavoriteSlot, where 1 reads back as awakened and 0 as not awakened.
            // Both fields are left unset for an empty place.
            entry.CardGraphic = card->IsDisplayAwaken() ? 1 : 0;
        }
        entries.push_back(entry);
    }
    return Messages::TeamUpdateRequestFactory::CreateFavorite(entries);
}

// Hands out a reference into the object, so the caller's shared pointer has to stay alive while it
// is used. The text becomes the argument of the exception, which is how the callers tell which
// input was null.
template <class T>
const T& Require(const std::shared_ptr<const T>& value, const char* what) {
    if (!value) {
        throw Platform::ArgumentNullException(what);
    }
    return *value;
}

// An owned card with the master card it is a copy of.
struct CardPair {
    // Both pointers are borrowed from the vectors passed to AutoCreateFightTeam and must not be
    // kept beyond that call.
    const Domain::Card::ICard* card;
    const Domain::MyCard::ICard* myCard;
};

// The candidate sort calls this only when rarity and level are equal, so an owned card without a
// special skill throws only when such a tie has to be broken.
std::int32_t SpecialSkillPower(const Domain::MyCard::ICard& card) {
    if (!card.SpecialSkill()) {
        throw Platform::NullReferenceException("owned card " + std::to_string(card.Id().Value()) +
                                               " has no special skill");
    }
    return card.SpecialSkill()->Power().Value();
}

}  // namespace

// RepositoryImpl accepts any IHttpClient and stores it by reference; this is where it is tied to
// the authenticated client. That client has to live as long as the repository does.
Domain::Team::IRepository& TeamRepository::Instance() {
    static LazyInstance<Domain::Team::IRepository> instance("TeamRepository", [] {
        return std::make_shared<RepositoryImpl>(Networking::VRDAServerHttpClientWithAuth::Instance());
    });
    return instance.Get();
}

// Not a coroutine itself: it passes on the task that ServerCall returns. The converter captures
// nothing, so it does not depend on this frame after the return.
Platform::Task<IResult<Team::RefreshResult>> TeamRepository::RepositoryImpl::Refresh() {
    // The master connection is awaited with the list although the teams need none of its rows.
    return ServerCall::GetWithMaster<TeamListGetResponse>(
        m_httpClient, EndPoint::Team::List,
        [](const TeamListGetResponse& message, const DB::DatabaseHandle&) {
            return ToRefreshResult(message);
        });
}

// Each single-kind getter costs a full list read and drops the other two kinds. A caller who needs
// more than one kind gets them from one request with GetAllTeams.
Platform::Task<IResult<Team::GetFightTeamsResult>> TeamRepository::RepositoryImpl::GetFightTeams() {
    auto refreshTask = Refresh();
    const auto refreshed = co_await refreshTask;
    co_return FromRefresh<Team::GetFightTeamsResult>(
        refreshed, [](const Team::RefreshResult& all) -> const auto& { return all.FightTeams(); });
}

Platform::Task<IResult<Team::GetTrainingTeamsResult>> TeamRepository::RepositoryImpl::GetTrainingTeams() {
    auto refreshTask = Refresh();
    const auto refreshed = co_await refreshTask;
    co_return FromRefresh<Team::GetTrainingTeamsResult>(
        refreshed, [](const Team::RefreshResult& all) -> const auto& { return all.TrainingTeams(); });
}

Platform::Task<IResult<Team::GetFavoriteTeamsResult>> TeamRepository::RepositoryImpl::GetFavoriteTeams() {
    auto refreshTask = Refresh();
    const auto refreshed = co_await refreshTask;
    co_return FromRefresh<Team::GetFavoriteTeamsResult>(
        refreshed, [](const Team::RefreshResult& all) -> const auto& { return all.FavoriteTeams(); });
}

Platform::Task<IResult<Team::GetAllTeams>> TeamRepository::RepositoryImpl::GetAllTeams() {
    auto refreshTask = Refresh();
    const auto refreshed = co_await refreshTask;
    if (const auto* failure = refreshed.AsFailure()) {
        co_return Result::Failure<Team::GetAllTeams>(*failure);
    }
    // This refers into refreshed, which the coroutine frame keeps until the end, so the copies
    // below are all taken from the same reply and cannot mix two server states.
    const Team::RefreshResult& all = refreshed.AsSuccess()->Result();
    Team::GetAllTeams teams;
    teams.SetFightTeams(CopyTeams<Team::GetFightTeamsResult>(all.FightTeams()));
    teams.SetTrainingTeams(CopyTeams<Team::GetTrainingTeamsResult>(all.TrainingTeams()));
    teams.SetFavoriteTeams(CopyTeams<Team::GetFavoriteTeamsResult>(all.FavoriteTeams()));
    co_return Result::Success(std::move(teams));
}

// Request is taken by value so that the coroutine frame owns the body while it is suspended.
// Callers name Response explicitly and let Request be deduced. The template is defined in this
// source file, so only code here can instantiate it.
template <class Response, class Request>
Platform::Task<IResult<Team::RefreshResult>> TeamRepository::RepositoryImpl::UpdateThenRefresh(
    Request request) {
    // The reply body is not used; the converter returns true just to give the result a value, and
    // what counts is whether the call succeeded.
    auto updateTask = ServerCall::Post<Response>(m_httpClient, EndPoint::Team::Update, request,
                                                 [](const Response&) { return true; });
    const auto stored = co_await updateTask;
    if (const auto* failure = stored.AsFailure()) {
        co_return Result::Failure<Team::RefreshResult>(*failure);
    }
    // The read starts only after the update has been awaited. Started earlier, it could answer
    // with the teams as they were before the change.
    auto refreshTask = Refresh();
    co_return co_await refreshTask;
}

// The request is complete before the first co_await, so a null team or a null slot throws before
// anything is posted. The answer holds all fight teams from the fresh read, not just the one that
// was sent.
Platform::Task<IResult<Team::UpdateFightTeamResult>> TeamRepository::RepositoryImpl::UpdateFightTeam(
    std::shared_ptr<const Team::FightTeam> team) {
    const auto request = FightUpdate(Require(team, "no fight team to store"));
    auto updateTask = UpdateThenRefresh<Messages::TeamUpdateBattlePostResponse>(request);
    const auto refreshed = co_await updateTask;
    co_return FromRefresh<Team::UpdateFightTeamResult>(
        refreshed, [](const Team::RefreshResult& all) -> const auto& { return all.FightTeams(); });
}

Platform::Task<IResult<Team::UpdateTrainingTeamResult>> TeamRepository::RepositoryImpl::UpdateTrainingTeam(
    std::shared_ptr<const Team::TrainingTeam> team) {
    const auto request = TrainingUpdate(Require(team, "no training team to store"));
    auto updateTask = UpdateThenRefresh<Messages::TeamUpdateTrainingPostResponse>(request);
    const auto refreshed = co_await updateTask;
    co_return FromRefresh<Team::UpdateTrainingTeamResult>(
        refreshed, [](const Team::RefreshResult& all) -> const auto& { return all.TrainingTeams(); });
}

// Does not go through FromRefresh, because its result carries a single team instead of a list: the
// first favourite team of the fresh read.
Platform::Task<IResult<Team::UpdateFavoriteCardResult>> TeamRepository::RepositoryImpl::UpdateFavoriteCard(
    std::shared_ptr<const Team::FavoriteTeam> team) {
    const auto request = FavoriteUpdate(Require(team, "no favourite team to store"));
    auto updateTask = UpdateThenRefresh<Messages::TeamUpdateFavoritePostResponse>(request);
    const auto refreshed = co_await updateTask;
    if (const auto* failure = refreshed.AsFailure()) {
        co_return Result::Failure<Team::UpdateFavoriteCardResult>(*failure);
    }
    const auto& favorites = refreshed.AsSuccess()->Result().FavoriteTeams().Teams();
    // Calling front on an empty vector is undefined, so this test has to come first. By this point
    // the server has already accepted the update.
    if (favorites.empty()) {
        throw Platform::InvalidOperationException("the team list holds no favourite team");
    }
    Team::UpdateFavoriteCardResult result;
    result.SetTeams(favorites.front());
    co_return Result::Success(std::move(result));
}

// An ordinary function, not a coroutine: the work is done by the time it returns, and the task it
// gives back is already complete. The try block covers the whole body so that errors reach the
// caller through that task, not as an exception from the call.
Platform::Task<IResult<Team::AutoCreateFightTeamTeams>> TeamRepository::RepositoryImpl::AutoCreateFightTeam(
    std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> fighters,
    std::vector<std::shared_ptr<const Domain::Card::ICard>> cards,
    std::vector<std::shared_ptr<const Domain::MyCard::ICard>> myCards, Team::TeamNumber teamNumber) {
    try {
        std::vector<const Domain::PlayableFighter::IFighter*> ordered;
        // Every fighter is checked for null, including those that will not be chosen. The raw
        // pointers stay good because the parameter vector owns the fighters until the function
        // returns.
        for (const auto& fighter : fighters) {
            ordered.push_back(&Require(fighter, "no fighter"));
        }
        if (ordered.size() < SLOT_COUNT) {
            throw Platform::InvalidOperationException("a fight team needs three fighters, " +
                                                      std::to_string(ordered.size()) + " were given");
        }
        // The partner leads, then the higher rank; equal ranks by the lower id.
        std::stable_sort(ordered.begin(), ordered.end(), [](const auto* left, const auto* right) {
            // Take fighter 2 with rank 5, fighter 1 with rank 5 and partner 9 with rank 1. The
            // partner comes first despite the lower rank, and the tie on rank 5 goes to the lower
            // id, which gives 9, 1, 2.
            if (left->IsPartner() != right->IsPartner()) {
                return left->IsPartner();
            }
            if (left->Rank().Value() != right->Rank().Value()) {
                return left->Rank().Value() > right->Rank().Value();
            }
            return left->Id().Value() < right->Id().Value();
        });

        // Master cards in the order given, each with its owned copies in the order given.
        std::vector<CardPair> pairs;
        for (const auto& card : cards) {
            const auto& master = Require(card, "no master card");
            for (const auto& myCard : myCards) {
                const auto& owned = Require(myCard, "no owned card");
                // An owned card whose master card was not passed in forms no pair and cannot be
                // chosen, and a master card without owned copies adds nothing.
                if (owned.CardId() == master.Id()) {
                    pairs.push_back({&master, &owned});
                }
            }
        }

        std::array<std::shared_ptr<const Team::IFightTeamSlot>, SLOT_COUNT> places;
        // Only the first three fighters in the sorted order are considered, and their order
        // becomes leader, second and third.
        for (std::size_t i = 0; i < SLOT_COUNT; ++i) {
            const Domain::Fighter::FighterId fighterId = ordered[i]->Id();
            std::vector<CardPair> candidates;
            for (const CardPair& pair : pairs) {
                if (pair.card->FighterId() == fighterId) {
                    candidates.push_back(pair);
                }
            }
            // There is no fallback to the fourth fighter: one chosen fighter without a card fails
            // the whole team. The test also protects the front call below.
            if (candidates.empty()) {
                throw Platform::InvalidOperationException("fighter " + std::to_string(fighterId.Value()) +
                                                          " has no owned card");
            }
            // Rarity, then level, then special power, all highest first; ties keep the pair order.
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const CardPair& left, const CardPair& right) {
                                 // A card of higher rarity wins at any level; level decides only
                                 // between equal rarities, and special power only between equal
                                 // levels. With equal rarity, levels 30 and 20 put the level 30
                                 // card first without reading either special power.
                                 const auto leftRarity = Domain::Card::Rarity::Value(left.card->Rarity());
                                 const auto rightRarity = Domain::Card::Rarity::Value(right.card->Rarity());
                                 if (leftRarity != rightRarity) {
                                     return leftRarity > rightRarity;
                                 }
                                 if (left.myCard->Level().Value() != right.myCard->Level().Value()) {
                                     return left.myCard->Level().Value() > right.myCard->Level().Value();
                                 }
                                 return SpecialSkillPower(*left.myCard) > SpecialSkillPower(*right.myCard);
                             });
            // The slot takes the id of the owned copy, not of the master card, because CardId here
            // is the same kind of id that FightUpdate sends as CardUid.
            places[i] = Team::SlotFactory::CreateFightTeamSlot(
                Team::SlotElement::Some(Team::Fighter(fighterId)),
                Team::SlotElement::Some(Team::Card(candidates.front().myCard->Id(), fighterId)));
        }

        Team::AutoCreateFightTeamTeams result;
        result.SetTeams(Team::TeamFactory::CreateFightTeam(teamNumber, places[0], places[1], places[2]));
        return Platform::Tasks::FromResult(Result::Success(std::move(result)));
    } catch (...) {
        // std::current_exception gives the active exception only while it is being handled, so the
        // faulted task has to be made inside this catch block.
        return Platform::Tasks::FromException<IResult<Team::AutoCreateFightTeamTeams>>(
            std::current_exception());
    }
}

}  // namespace VRDA::Infrastructure::Repository
