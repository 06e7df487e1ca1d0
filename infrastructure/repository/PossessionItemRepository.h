#pragma once

#include <memory>

#include "domain/card/CardId.h"
#include "domain/item/ItemGroup.h"
#include "domain/item/ItemId.h"
#include "domain/mycard/Awakening.h"
#include "domain/mycard/LimitBreakState.h"
#include "domain/possessionitem/ICache.h"
#include "domain/possessionitem/IRepository.h"
#include "infrastructure/net/IHttpClient.h"

namespace VRDA::Infrastructure::Repository {

// The items the player holds: every list read asks the server again and rewrites the shared
// possessed-item cache; the limit-break and awakening materials come from the master data alone.
class PossessionItemRepository {
public:
    PossessionItemRepository() = delete;

    class PossessionItemRepositoryImpl final : public Domain::PossessionItem::IRepository {
    public:
        using Item = std::shared_ptr<const Domain::PossessionItem::IItem>;

        PossessionItemRepositoryImpl(Networking::IHttpClient& httpClient,
                                     Domain::PossessionItem::ICache& cache)
            : m_httpClient(httpClient), m_cache(cache) {}

        Platform::Task<Domain::System::IResult<Domain::PossessionItem::FetchAllResult>> FetchAll() override;
        Platform::Task<Domain::System::IResult<Item>> FetchRequiresLimitBreakByCard(
            Domain::Card::CardId id, Domain::MyCard::LimitBreakState limitBreak) override;
        Platform::Task<Domain::System::IResult<Item>> FindRequiresAwakeningByCard(
            Domain::Card::CardId id, Domain::MyCard::Awakening::IType awakening) override;
        Platform::Task<Domain::System::IResult<Domain::PossessionItem::FetchPresentItemResult>>
        FetchPresentItem() override;
        Platform::Task<Domain::System::IResult<Item>> FindById(Domain::Item::ItemId id) override;
        Platform::Task<Domain::System::IResult<Domain::PossessionItem::FindByGroupResult>> FindByGroup(
            Domain::Item::ItemGroup::IType group) override;
        Platform::Task<Domain::System::IResult<Item>> Save(Item item) override;
        Platform::Task<Domain::System::IResult<Item>> Update(Item item) override;

    private:
        // Every master item of the item list's group with the quantity the server reports (0 for
        // none), stored in the cache and answered as the cache now holds them.
        Platform::Task<Domain::System::IResult<Domain::PossessionItem::RefreshResult>> Refresh();

        Networking::IHttpClient& m_httpClient;
        Domain::PossessionItem::ICache& m_cache;
    };

    // The one repository over the signed game-server client and the shared possessed-item cache.
    static Domain::PossessionItem::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
