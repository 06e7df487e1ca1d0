/*
 * Narrows the device's save-file connection to the one value its reader needs, the user hash.
 */
#include "infrastructure/repository/ContactSaveDataConnection.h"

#include <memory>

#include "infrastructure/repository/LazyInstance.h"

namespace VRDA::Infrastructure::Repository {

bool ContactSaveDataConnection::Exists() {
    // Goes to the static check of SaveDataConnection, not to the connection held in
    // m_saveDataConnection.
    return SaveData::SaveDataConnection::Exists();
}

Platform::Task<ContactSaveDataConnection::Data> ContactSaveDataConnection::Load() {
    auto loading = m_saveDataConnection.Load();
    const SaveData::Data stored = co_await loading;
    // Nothing but the hash is copied out; the rest of the stored record ends with this coroutine.
    co_return Data{stored.UserHash};
}

UseCase::Web::ISaveDataConnection& ContactSaveDataConnection::Instance() {
    static LazyInstance<UseCase::Web::ISaveDataConnection> instance("ContactSaveDataConnection", [] {
        return std::make_shared<ContactSaveDataConnection>(SaveData::SaveDataConnection::Instance());
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
