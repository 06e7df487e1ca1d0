#pragma once

#include <map>
#include <string>

#include "domain/transfer/ICache.h"
#include "infrastructure/repository/cache/IDisposable.h"

namespace VRDA::Infrastructure::Repository::Cache {

// The ids the external logins of this run returned, one per service, for the link that follows a
// login. Never written to the device; the re-initialisation empties it. The ids are secrets: never
// logged.
class TransferCache {
public:
    TransferCache() = delete;

    class TransferCacheImpl;

    // The process-wide holder, made on first use.
    static TransferCacheImpl& Instance();
};

// Every operation runs on the caller's context and answers a finished task, so the map is never
// touched from two threads.
class TransferCache::TransferCacheImpl final : public Domain::Transfer::ICache, public IDisposable {
public:
    static inline const std::string LineOpenIdKey = "LineOpenId";
    static inline const std::string TwitterOpenIdKey = "TwitterOpenId";

    // Each replaces the id held for its service.
    Platform::Task<Domain::System::IResult<Domain::Transfer::LinkToken>> RegisterLineOpenId(
        Domain::Transfer::LinkToken openId) override;
    Platform::Task<Domain::System::IResult<Domain::Transfer::LinkToken>> RegisterTwitterOpenId(
        Domain::Transfer::LinkToken openId) override;
    // The unexpected failure for User, or while nothing is held for the service.
    Platform::Task<Domain::System::IResult<Domain::Transfer::LinkToken>> LoadOpenId(
        Domain::Transfer::TransferType transferType) override;
    void Dispose() override;

private:
    std::map<std::string, Domain::Transfer::LinkToken> m_cache;
};

}  // namespace VRDA::Infrastructure::Repository::Cache
