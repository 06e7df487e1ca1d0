#pragma once

#include <mutex>
#include <optional>

#include "infrastructure/savedata/SaveDataConnection.h"

namespace VRDA::Tests::Support {

// The save file of a test, held in memory. Load answers on a thread-pool thread, as the real one
// does, with the record held when the worker runs; with no record it faults as a missing file does.
class FakeSaveDataConnection final : public Infrastructure::SaveData::ISaveDataConnection {
public:
    using Data = Infrastructure::SaveData::Data;

    // Starts without a file.
    FakeSaveDataConnection() = default;
    explicit FakeSaveDataConnection(Data stored) : m_stored(std::move(stored)) {}

    // Keeps data and answers it.
    Data Save(const Data& data) override;
    // Faults with IOException while there is no file.
    Platform::Task<Data> Load() override;

    int LoadCount() const;
    int SaveCount() const;

private:
    mutable std::mutex m_mutex;
    std::optional<Data> m_stored;
    int m_loads = 0;
    int m_saves = 0;
};

// Makes SaveDataConnection::Instance() answer connection while it lives.
class ScopedSaveDataConnection {
public:
    explicit ScopedSaveDataConnection(Infrastructure::SaveData::ISaveDataConnection& connection)
        : m_previous(Infrastructure::SaveData::SaveDataConnection::SetInstanceForTesting(&connection)) {}
    ~ScopedSaveDataConnection() {
        Infrastructure::SaveData::SaveDataConnection::SetInstanceForTesting(m_previous);
    }
    ScopedSaveDataConnection(const ScopedSaveDataConnection&) = delete;
    ScopedSaveDataConnection& operator=(const ScopedSaveDataConnection&) = delete;

private:
    Infrastructure::SaveData::ISaveDataConnection* m_previous;
};

}  // namespace VRDA::Tests::Support
