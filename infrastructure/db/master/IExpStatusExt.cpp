/*
 * Turns a player rank row into a domain experience status: a rank running from 100 to 250 gives
 * Create(150, 100, 250).
 */
#include "infrastructure/db/master/IExpStatusExt.h"

namespace VRDA::Infrastructure::DB::Master {

std::shared_ptr<const Domain::Training::IExpStatus> IExpStatusExt::ConvertToExpStatus(
    const UserRank& userRank) {
    using Domain::Training::Exp;
    const Exp min(userRank.MinExp);
    const Exp max(userRank.MaxExp);
    return Domain::Training::ExpStatusFactory::Create(max - min, min, max);
}

}  // namespace VRDA::Infrastructure::DB::Master
