/*
 * Declares the reads of master cards: all of them, one by id, or several by ids. Each read is a
 * task yielding an IResult, so the cards are available only once the task has finished.
 */
#pragma once

#include <memory>
#include <vector>

#include "domain/card/CardId.h"
#include "domain/card/FetchAllResult.h"
#include "domain/card/FindByIdsResult.h"
#include "domain/card/ICard.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Card {

// Where the master cards are read.
class IRepository {
public:
    virtual ~IRepository() = default;

    virtual Platform::Task<System::IResult<FetchAllResult>> FetchAll() = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const ICard>>> FindById(CardId id) = 0;
    virtual Platform::Task<System::IResult<FindByIdsResult>> FindByIds(std::vector<CardId> ids) = 0;
};

}  // namespace VRDA::Domain::Card
