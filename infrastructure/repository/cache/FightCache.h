#pragma once

#include <memory>

#include "domain/fight/ICache.h"
#include "domain/fight/IFight.h"
#include "infrastructure/repository/cache/IDisposable.h"

namespace VRDA::Infrastructure::Repository::Cache {

// The one fight that the last fight start registered. Its operations complete at once.
class FightCache {
public:
    FightCache() = delete;

    class FightCacheImpl final : public Domain::Fight::ICache, public IDisposable {
    public:
        // Keeps fight in place of any earlier one and answers it.
        Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Fight::IFight>>> Register(
            std::shared_ptr<const Domain::Fight::IFight> fight) override;
        // The kept fight, or 99999999 with a new plain exception when there is none.
        Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Fight::IFight>>> Load() override;
        // Forgets the kept fight.
        void Dispose() override;

    private:
        std::shared_ptr<const Domain::Fight::IFight> m_cache;
    };

    static FightCacheImpl& Instance();
};

}  // namespace VRDA::Infrastructure::Repository::Cache
