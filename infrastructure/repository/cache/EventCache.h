#pragma once

#include <memory>

#include "domain/event/ICache.h"
#include "domain/event/IOutbreakFight.h"
#include "infrastructure/repository/cache/IDisposable.h"

namespace VRDA::Infrastructure::Repository::Cache {

// The one intruder fight that the last intruder-fight start registered, held for its finish until a
// retire, a cancel or the next start. Its operations complete at once.
class EventCache {
public:
    EventCache() = delete;

    class EventCacheImpl final : public Domain::Event::ICache, public IDisposable {
    public:
        // Keeps outbreakFight in place of any earlier one and answers it.
        Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Event::IOutbreakFight>>>
        RegisterOutbreakFight(std::shared_ptr<const Domain::Event::IOutbreakFight> outbreakFight) override;
        // The kept fight; a success holding null when there is none, never a failure.
        Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Event::IOutbreakFight>>>
        LoadOutbreakFight() override;
        // Forgets the kept fight.
        void Dispose() override;

    private:
        std::shared_ptr<const Domain::Event::IOutbreakFight> m_outbreakFightCache;
    };

    // The process-wide cache, made on first use.
    static EventCacheImpl& Instance();
};

}  // namespace VRDA::Infrastructure::Repository::Cache
