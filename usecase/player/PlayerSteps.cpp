/*
 * Completes a profile change with a fresh header. The change runs first, and only its success
 * starts the header read, whose own failure is turned into an absent header.
 */
#include "usecase/player/PlayerSteps.h"

#include <optional>

#include "domain/system/Result.h"
#include "usecase/ReadAfterCommit.h"

namespace VRDA::UseCase::Player::detail {

namespace {

::Platform::Task<Domain::System::IResult<PlayerProfile>> ProfileWithHeader(
    UserInfoPtr userInfo, ::Platform::Task<Domain::System::IResult<PlayerPtr>> headerRead) {
    auto header = ReadAfterCommit(std::move(headerRead));
    // Empty when the read failed; the null stored below then marks the header absent and the
    // answer is still a success.
    const std::optional<PlayerPtr> player = co_await header;
    PlayerProfile profile;
    profile.SetIUserInfo(std::move(userInfo));
    profile.SetIPlayer(player.value_or(nullptr));
    co_return Domain::System::Result::Success(std::move(profile));
}

}  // namespace

::Platform::Task<Domain::System::IResult<PlayerProfile>> WithRefreshedHeader(
    Domain::Player::IRepository& players, ::Platform::Task<Domain::System::IResult<UserInfoPtr>> changed) {
    return Domain::System::ResultExt::FlatMapAsync(
        std::move(changed), [&players](const UserInfoPtr& userInfo) {
            // Asked for inside the step, so the header cannot predate the change.
            return ProfileWithHeader(userInfo, players.GetHeaderInfoRefresh());
        });
}

}  // namespace VRDA::UseCase::Player::detail
