/*
 * Answers card queries from the master data by converting the whole catalogue and searching the
 * result. FetchAll does the reading, and both lookups await it and scan its cards in order, so a
 * lookup costs as much as a full fetch. A failure from FetchAll is passed on with its own cause.
 */
#include "infrastructure/repository/CardRepository.h"

#include <utility>

#include "domain/system/Result.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/master/CardExt.h"
#include "infrastructure/repository/LazyInstance.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace Card = Domain::Card;
using Impl = CardRepository::CardRepositoryImpl;

}  // namespace

Platform::Task<IResult<Card::FetchAllResult>> Impl::FetchAll() {
    auto connecting = DB::DBConnection::InstanceAsync();
    const auto connection = co_await connecting;
    const auto masters = DB::Component::CardExt::FetchCards(connection);
    std::vector<std::shared_ptr<const Card::ICard>> cards;
    cards.reserve(masters->size());
    for (const auto& master : *masters) {
        // The catalogue knows nothing of a player's own cards, so each one is converted with the
        // same fixed arguments.
        cards.push_back(DB::Master::CardExt::Convert(*master, 0, false));
    }
    Card::FetchAllResult result;
    result.SetCards(std::move(cards));
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<std::shared_ptr<const Card::ICard>>> Impl::FindById(Card::CardId id) {
    auto fetching = FetchAll();
    const auto all = co_await fetching;
    if (const auto* failure = all.AsFailure()) {
        co_return Result::Failure<std::shared_ptr<const Card::ICard>>(*failure);
    }
    // The first card with the id is answered, sharing the object built by FetchAll.
    for (const auto& card : all.AsSuccess()->Result().Cards()) {
        if (card->Id() == id) {
            co_return Result::Success(card);
        }
    }
    // An unknown id is answered as an unexpected result, not as a success holding null.
    co_return Result::Unexpected<std::shared_ptr<const Card::ICard>>();
}

// Unknown ids are passed over silently, so the answer may be shorter than the request and is empty
// for an empty one.
Platform::Task<IResult<Card::FindByIdsResult>> Impl::FindByIds(std::vector<Card::CardId> ids) {
    auto fetching = FetchAll();
    const auto all = co_await fetching;
    if (const auto* failure = all.AsFailure()) {
        co_return Result::Failure<Card::FindByIdsResult>(*failure);
    }
    std::vector<std::shared_ptr<const Card::ICard>> cards;
    for (const auto& card : all.AsSuccess()->Result().Cards()) {
        // The cards form the outer loop, which sets the order: with master order 1, 2, 3, the ids
        // 3, 1, 3 give 1, 3, 3.
        for (const auto& id : ids) {
            if (card->Id() == id) {
                cards.push_back(card);
            }
        }
    }
    Card::FindByIdsResult result;
    result.SetCards(std::move(cards));
    co_return Result::Success(std::move(result));
}

Domain::Card::IRepository& CardRepository::Instance() {
    static LazyInstance<Domain::Card::IRepository> instance("CardRepository",
                                                            [] { return std::make_shared<Impl>(); });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
