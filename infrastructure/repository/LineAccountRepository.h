#pragma once

#include "domain/account/IRepository.h"
#include "domain/transfer/ICache.h"

namespace VRDA::Infrastructure::Repository {

// The LINE login: the first report of the device's LINE login decides; its user id is held for
// LINE in the open-id holder. A cancel or an error answers 11000008 and leaves the held id alone.
class LineAccountRepositoryImpl final : public Domain::Account::IRepository {
public:
    explicit LineAccountRepositoryImpl(Domain::Transfer::ICache& transferCache)
        : m_transferCache(transferCache) {}

    Platform::Task<Domain::System::IResult<Domain::Transfer::LinkToken>> Open() override;

private:
    Domain::Transfer::ICache& m_transferCache;
};

}  // namespace VRDA::Infrastructure::Repository
