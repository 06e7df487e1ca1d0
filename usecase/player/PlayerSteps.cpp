#include "usecase/player/PlayerSteps.h"

namespace VRDA::UseCase::Player::detail {

::Platform::Task<Domain::System::IResult<PlayerProfile>> WithRefreshedHeader(
    Domain::Player::IRepository& players, ::Platform::Task<Domain::System::IResult<UserInfoPtr>> changed) {
    return Domain::System::ResultExt::FlatMapAsync(
        std::move(changed), [&players](const UserInfoPtr& userInfo) {
            return Domain::System::ResultExt::MapAsync(players.GetHeaderInfoRefresh(),
                                                       [userInfo](const PlayerPtr& player) {
                                                           PlayerProfile profile;
                                                           profile.SetIUserInfo(userInfo);
                                                           profile.SetIPlayer(player);
                                                           return profile;
                                                       });
        });
}

}  // namespace VRDA::UseCase::Player::detail
