/*
 * Reads the campaigns of the master data and answers either all of them or those running now. Each
 * public method starts opening the database and passes that task to a private static coroutine,
 * which awaits it, converts the rows through Campaigns and wraps them in a result. Nothing is
 * stored in the object, so each call converts the rows again.
 */
#include "infrastructure/repository/CampaignRepository.h"

#include <memory>
#include <vector>

#include "domain/system/DateTimeExt.h"
#include "domain/system/Datetime.h"
#include "domain/system/Result.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/CampaignEx.h"
#include "infrastructure/db/master/CampaignExt.h"
#include "infrastructure/repository/LazyInstance.h"

namespace VRDA::Infrastructure::Repository {

using Domain::Campaign::ICampaign;
using Domain::System::IResult;
using Domain::System::Result;

class CampaignRepository::CampaignRepositoryImpl final : public Domain::Campaign::IRepository {
public:
    // The connection task is handed over by value, so the coroutine owns it and needs nothing from
    // this object while it is suspended.
    Platform::Task<IResult<Domain::Campaign::FetchAllResult>> FetchAll() override {
        return FetchAllFrom(DB::DBConnection::InstanceAsync());
    }

    Platform::Task<IResult<Domain::Campaign::FetchOpenCampaignsResult>> FetchOpenCampaigns() override {
        return FetchOpenFrom(DB::DBConnection::InstanceAsync());
    }

private:
    // Every campaign row as a domain campaign, in table order; a type outside 1 to 4 throws.
    static std::vector<std::shared_ptr<const ICampaign>> Campaigns(const DB::DatabaseHandle& master) {
        std::vector<std::shared_ptr<const ICampaign>> campaigns;
        for (const auto& row : *DB::Component::CampaignEx::FetchCampaigns(master)) {
            campaigns.push_back(DB::Master::CampaignExt::Convert(*row));
        }
        return campaigns;
    }

    static Platform::Task<IResult<Domain::Campaign::FetchAllResult>> FetchAllFrom(
        Platform::Task<DB::DatabaseHandle> connection) {
        // A connection that fails to open throws here, so the returned task faults instead of
        // answering a failure result.
        const DB::DatabaseHandle master = co_await connection;
        Domain::Campaign::FetchAllResult result;
        result.SetCampaigns(Campaigns(master));
        co_return Result::Success(std::move(result));
    }

    static Platform::Task<IResult<Domain::Campaign::FetchOpenCampaignsResult>> FetchOpenFrom(
        Platform::Task<DB::DatabaseHandle> connection) {
        const DB::DatabaseHandle master = co_await connection;
        // Read once before the loop, so all campaigns are judged against the same moment and one
        // that ends during the loop cannot be treated differently from its neighbours.
        const Platform::DateTime now = Domain::System::Datetime::Now();
        std::vector<std::shared_ptr<const ICampaign>> open;
        for (auto& campaign : Campaigns(master)) {
            if (Domain::System::DateTimeExt::IsInRange(now, campaign->StartAt().Value(),
                                                       campaign->EndAt().Value())) {
                // The list being walked is a temporary of this call, so its pointers can be moved
                // out instead of copied.
                open.push_back(std::move(campaign));
            }
        }
        Domain::Campaign::FetchOpenCampaignsResult result;
        result.SetCampaigns(std::move(open));
        co_return Result::Success(std::move(result));
    }
};

Domain::Campaign::IRepository& CampaignRepository::Instance() {
    static LazyInstance<Domain::Campaign::IRepository> instance(
        "CampaignRepository", [] { return std::make_shared<CampaignRepositoryImpl>(); });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
