#pragma once

#include <memory>

#include "domain/player/ICache.h"
#include "infrastructure/repository/cache/IDisposable.h"

namespace VRDA::Infrastructure::Repository::Cache {

// The last header the player repository read, which answers the screen header's stamina gauges
// every frame without a server call. Its timers keep the gauges current, so the stored player
// stays right until the server-side state changes.
class PlayerCache {
public:
    PlayerCache() = delete;

    // Read and written on the main thread only; Dispose comes from the system's re-initialisation,
    // which the caller awaits.
    class PlayerCacheImpl final : public Domain::Player::ICache, public IDisposable {
    public:
        using Player = std::shared_ptr<const Domain::Player::IPlayer>;

        bool IsStored() const override { return m_isStored; }
        // Replaces any earlier player; answers the one stored.
        Platform::Task<Domain::System::IResult<Player>> Register(Player player) override;
        Platform::Task<Domain::System::IResult<Player>> Load() override;
        // The stored player itself without a task, null when none is stored.
        const Player& Held() const noexcept { return m_cache; }

        void Dispose() override;

    private:
        Player m_cache;
        bool m_isStored = false;
    };

    static PlayerCacheImpl& Instance();
};

}  // namespace VRDA::Infrastructure::Repository::Cache
