#pragma once

#include <memory>
#include <optional>

#include "infrastructure/savedata/Data.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/savedata/FakeSaveDataConnection.h"

namespace VRDA::Infrastructure::Repository {

// A repository test over a real save file in a folder of its own, which SaveDataConnection
// answers (and whose existence SaveDataConnection::Exists reports).
class SaveFileRepositoryTest : public Tests::Support::Repository::RepositoryTest {
protected:
    // A whole record as user creation writes it, with a few fields away from their defaults.
    static SaveData::Data Record() {
        // The read time is kept in UTC, as the file stores it.
        return SaveData::Data(UserHash, AuthKey, std::vector<SaveData::Data::TutorialType>{}, true, false,
                              true, std::string("2019.10.30.01"),
                              Platform::DateTime(2019, 10, 1, 0, 0, 0, Platform::DateTimeKind::Utc),
                              std::vector<std::int64_t>{7});
    }
    void Store(const SaveData::Data& data) { file.Save(data); }
    SaveData::Data Stored() { return Await(OnContext(file.Load())); }
    bool FileExists() const { return std::filesystem::exists(folder / "data.bin"); }

    Tests::Support::TempDirectory folder;
    SaveData::SaveDataConnection::SaveDataConnectionImpl file{folder / "data.bin"};

private:
    // The file's load completes on a worker; awaited here it resumes on the test's context, which
    // wakes the pump at once.
    static Platform::Task<SaveData::Data> OnContext(Platform::Task<SaveData::Data> loading) {
        co_return co_await loading;
    }

    Tests::Support::ScopedSaveDataConnection m_fileScope{file};
};

}  // namespace VRDA::Infrastructure::Repository
