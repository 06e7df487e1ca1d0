#pragma once

#include <memory>

#include "domain/notification/IRepository.h"
#include "infrastructure/repository/device/ILocalNotificationsManager.h"
#include "infrastructure/savedata/SaveDataConnection.h"

namespace VRDA::Infrastructure::Repository {

// The device's local notifications (a gauge full again, a login reminder), scheduled through the
// scene root's notification manager and only while the save file's push flag is on.
class NotificationRepository {
public:
    NotificationRepository() = delete;

    class NotificationRepositoryImpl final : public Domain::Notification::IRepository {
    public:
        NotificationRepositoryImpl(std::shared_ptr<Device::ILocalNotificationsManager> notificationsManager,
                                   SaveData::ISaveDataConnection& savedataConnenction);

        // One pending notification per kind: a new one replaces the kind's earlier one. The header
        // asks for the same delivery time every frame; a kind already pending for that time (to the second)
        // is left as it is, without reading the save file (switching the flag off cancels all first).
        Platform::Task<Domain::System::IResult<bool>> SetLocalNotification(
            std::shared_ptr<const Domain::Notification::ILocalNotification> localNotification,
            Platform::DateTime deliveryTime) override;
        // Whatever the push flag says.
        Platform::Task<Domain::System::IResult<bool>> CancelAll() override;

    private:
        std::shared_ptr<Device::ILocalNotificationsManager> m_notificationsManager;
        SaveData::ISaveDataConnection& m_savedataConnenction;
    };

    static Domain::Notification::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
