#pragma once

#include "domain/account/IRepository.h"
#include "domain/transfer/ICache.h"

namespace VRDA::Infrastructure::Repository {

// The Twitter login: the kit is initialised before every login, and the first callback decides; the
// session's user id, in decimal digits, is held for Twitter in the open-id holder. A cancel or an
// error answers 11000008 and leaves the held id alone.
class TwitterAccountRepositoryImpl final : public Domain::Account::IRepository {
public:
    explicit TwitterAccountRepositoryImpl(Domain::Transfer::ICache& transferCache)
        : m_transferCache(transferCache) {}

    Platform::Task<Domain::System::IResult<Domain::Transfer::LinkToken>> Open() override;

private:
    Domain::Transfer::ICache& m_transferCache;
};

}  // namespace VRDA::Infrastructure::Repository
