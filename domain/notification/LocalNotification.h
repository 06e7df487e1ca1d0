#pragma once

#include <memory>

#include "domain/fighter/FighterId.h"
#include "domain/notification/ILocalNotification.h"

namespace VRDA::Domain::Notification {

// The fixed local notifications: training points full, fight points full, and the reminder to come
// back, which a fighter may send in its own words.
class LocalNotification {
public:
    LocalNotification() = delete;

    static constexpr const char* NOTIFICATION_TITLE = "システム";
    static constexpr const char* NOTIFICATION_BODY_TP =
        "TPが全回復しました！\nトレーニングでファイターのサポートをしに行こう！";
    static constexpr const char* NOTIFICATION_BODY_FP =
        "FPが全回復しました！\nファイターたちの応援をしに行こう！";
    static constexpr const char* NOTIFICATION_BODY_LOGIN =
        "おい、そろそろトレーニングの時間だろ？\n早く来いよ。";

    static constexpr std::int32_t TP_RECOVERY_ID = 1;
    static constexpr std::int32_t FP_RECOVERY_ID = 2;
    static constexpr std::int32_t LOGIN_REMIND_ID = 3;

    // Shared instances, each made once on first use.
    static const std::shared_ptr<const ILocalNotification>& TPRecovery();
    static const std::shared_ptr<const ILocalNotification>& FPRecovery();
    static const std::shared_ptr<const ILocalNotification>& LoginRemind();

    // The reminder in the words of one of the fighters 101 to 115 (id 3, the fighter's name as the
    // title); for any other fighter the shared LoginRemind().
    static std::shared_ptr<const ILocalNotification> CreateLoginRemind(Fighter::FighterId fighterId);

private:
    class LocalNotificationImpl;
    static std::shared_ptr<const ILocalNotification> Make(std::int32_t id, const char* title,
                                                          const char* body);
};

}  // namespace VRDA::Domain::Notification
