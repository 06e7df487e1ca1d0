#pragma once

#include <memory>

#include "domain/training/IExpStatus.h"
#include "infrastructure/db/master/UserRank.h"

namespace VRDA::Infrastructure::DB::Master {

class IExpStatusExt {
public:
    IExpStatusExt() = delete;

    // A player rank's experience range: from min_exp to max_exp, max_exp - min_exp to go.
    static std::shared_ptr<const Domain::Training::IExpStatus> ConvertToExpStatus(const UserRank& userRank);
};

}  // namespace VRDA::Infrastructure::DB::Master
