#pragma once

#include <memory>
#include <vector>

#include "domain/card/IRepository.h"

namespace VRDA::Infrastructure::Repository {

// The master cards as the domain's cards, read from the cached card catalogue of the master data.
class CardRepository {
public:
    CardRepository() = delete;

    class CardRepositoryImpl final : public Domain::Card::IRepository {
    public:
        // Every master card in master order, at awakening 0 and with the strength of level 1.
        Platform::Task<Domain::System::IResult<Domain::Card::FetchAllResult>> FetchAll() override;
        Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Card::ICard>>> FindById(
            Domain::Card::CardId id) override;
        // In master order; a card once for every time its id is asked for.
        Platform::Task<Domain::System::IResult<Domain::Card::FindByIdsResult>> FindByIds(
            std::vector<Domain::Card::CardId> ids) override;
    };

    static Domain::Card::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
