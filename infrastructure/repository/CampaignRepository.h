#pragma once

#include "domain/campaign/IRepository.h"

namespace VRDA::Infrastructure::Repository {

// The campaigns of the master data; no server call, no cache.
class CampaignRepository {
public:
    CampaignRepository() = delete;

    static Domain::Campaign::IRepository& Instance();

    class CampaignRepositoryImpl;
};

}  // namespace VRDA::Infrastructure::Repository
