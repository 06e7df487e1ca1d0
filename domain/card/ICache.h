#pragma once

#include <memory>
#include <vector>

#include "domain/card/CFetchAllResult.h"
#include "domain/card/CStoreResult.h"
#include "domain/card/CardId.h"
#include "domain/card/ICard.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Card {

// A memory cache of master cards. Master cards are always read through IRepository; nothing
// implements this.
class ICache {
public:
    virtual ~ICache() = default;

    virtual bool IsStored() = 0;
    virtual Platform::Task<System::IResult<CStoreResult>> Store(
        std::vector<std::shared_ptr<const ICard>> cards) = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const ICard>>> FindById(CardId id) = 0;
    virtual Platform::Task<System::IResult<CFetchAllResult>> FetchAll() = 0;
};

}  // namespace VRDA::Domain::Card
