#include "tests/support/savedata/FakeSaveDataConnection.h"

#include "platform/core/Exceptions.h"

namespace VRDA::Tests::Support {

using Infrastructure::SaveData::Data;

Data FakeSaveDataConnection::Save(const Data& data) {
    std::lock_guard lock(m_mutex);
    ++m_saves;
    m_stored = data;
    return data;
}

Platform::Task<Data> FakeSaveDataConnection::Load() {
    {
        std::lock_guard lock(m_mutex);
        ++m_loads;
    }
    return Platform::Tasks::Run([this]() -> Data {
        std::lock_guard lock(m_mutex);
        if (!m_stored) {
            throw Platform::IOException("data.bin: no such file");
        }
        return *m_stored;
    });
}

int FakeSaveDataConnection::LoadCount() const {
    std::lock_guard lock(m_mutex);
    return m_loads;
}

int FakeSaveDataConnection::SaveCount() const {
    std::lock_guard lock(m_mutex);
    return m_saves;
}

}  // namespace VRDA::Tests::Support
