#pragma once

#include "infrastructure/savedata/SaveDataConnection.h"
#include "usecase/web/ISaveDataConnection.h"

namespace VRDA::Infrastructure::Repository {

// What the contact page reads of the save file, over the device's save-file connection: the facade
// only passes Instance() to the contact use case.
class ContactSaveDataConnection final : public UseCase::Web::ISaveDataConnection {
public:
    explicit ContactSaveDataConnection(SaveData::ISaveDataConnection& saveDataConnection)
        : m_saveDataConnection(saveDataConnection) {}

    bool Exists() override;
    // The user hash of the stored record; faults as the save file's own load does.
    Platform::Task<Data> Load() override;

    static UseCase::Web::ISaveDataConnection& Instance();

private:
    SaveData::ISaveDataConnection& m_saveDataConnection;
};

}  // namespace VRDA::Infrastructure::Repository
