#pragma once

#include <memory>
#include <utility>

#include "domain/notification/ILocalNotification.h"
#include "domain/notification/IRepository.h"
#include "domain/player/IPlayer.h"
#include "domain/player/IRepository.h"
#include "domain/player/IUserInfo.h"
#include "domain/system/IResult.h"
#include "domain/system/ResultExt.h"
#include "platform/async/Task.h"
#include "platform/core/DateTime.h"
#include "usecase/Required.h"
#include "usecase/player/PlayerProfile.h"

// Steps that several player use cases share.
namespace VRDA::UseCase::Player::detail {

using PlayerPtr = std::shared_ptr<const Domain::Player::IPlayer>;
using UserInfoPtr = std::shared_ptr<const Domain::Player::IUserInfo>;

// Reads the header (the cached one when held) and schedules notification for the instant the
// gauge is full, so the pending notification always follows the latest read. What scheduling
// answers is not looked at; only its failure ends the chain.
template <class FullAt, class MakeOutput>
auto ReadGaugeAndSchedule(Domain::Player::IRepository& players,
                          Domain::Notification::IRepository& notifications,
                          std::shared_ptr<const Domain::Notification::ILocalNotification> notification,
                          FullAt fullAt, MakeOutput makeOutput) {
    return Domain::System::ResultExt::FlatMapAsync(
        players.GetTPFPInfo(), [&notifications, notification = std::move(notification), fullAt,
                                makeOutput](const PlayerPtr& player) {
            const ::Platform::DateTime full = fullAt(*Required(player));
            return Domain::System::ResultExt::MapAsync(
                notifications.SetLocalNotification(notification, full),
                [player, makeOutput](bool) { return makeOutput(*Required(player)); });
        });
}

// The profile a change answered, with the header read afresh from the server. The change is
// committed by then: a header read that fails leaves the header absent instead of failing the change.
::Platform::Task<Domain::System::IResult<PlayerProfile>> WithRefreshedHeader(
    Domain::Player::IRepository& players, ::Platform::Task<Domain::System::IResult<UserInfoPtr>> changed);

}  // namespace VRDA::UseCase::Player::detail
