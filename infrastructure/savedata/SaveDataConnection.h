#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "infrastructure/savedata/AuthKeySeal.h"
#include "infrastructure/savedata/Data.h"
#include "platform/async/Task.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::SaveData {

// The save file is there but cannot be read: its bytes do not decode, or its sealed auth key does
// not open (the key file beside it is gone or damaged). The message is the reader's own reason.
class SaveDataUnreadableException : public Platform::InvalidOperationException {
public:
    using Platform::InvalidOperationException::InvalidOperationException;
    const char* KindName() const noexcept override { return "SaveDataUnreadableException"; }
};

// What the player is told of a save file that cannot be read. Nothing replaces the account on the
// device unasked, so the way on is the title's data linking, which takes an account over.
inline constexpr const char* SAVE_DATA_UNREADABLE_MESSAGE =
    "セーブデータを読み込めませんでした。\n"
    "タイトル画面のメニューの「データ連携」から\n"
    "データを引き継ぐことができます。";

class ISaveDataConnection {
public:
    virtual ~ISaveDataConnection() = default;
    // Writes data and answers the record as it now stands in the file. Throws when it cannot be
    // written; the previous file is then left as it was.
    virtual Data Save(const Data& data) = 0;
    // Reads the file again on a worker thread. Faults when the file is missing (IOException) or
    // there but unreadable (SaveDataUnreadableException).
    virtual Platform::Task<Data> Load() = 0;
};

class SaveDataConnection {
public:
    SaveDataConnection() = delete;

    // Whether the save file exists.
    static bool Exists();
    // Whether error is (or holds) the fault of a load that found the file unreadable.
    static bool IsUnreadable(const std::exception_ptr& error);
    static ISaveDataConnection& Instance();

    // The steps of a save, in order, so tests can make each one fail.
    enum class SaveStep { CreateTemporary, Write, Flush, Rename, FlushFolder };

    // The file-backed connection. Save seals the auth key, writes a temporary file of its own beside
    // the save file, flushes it and renames it over the old one, all under an advisory lock on
    // "<save file>.lock" that Load takes too (shared) and that holds across connections and processes:
    // a crash or a failed step never leaves a torn file, a load never sees one, and two game windows
    // saving at once each leave a whole file.
    class SaveDataConnectionImpl final : public ISaveDataConnection {
    public:
        explicit SaveDataConnectionImpl(std::filesystem::path persistentSaveDataPath);

        Data Save(const Data& data) override;
        Platform::Task<Data> Load() override;

        const std::filesystem::path& Path() const { return m_persistentSaveDataPath; }
        // Called before each step of a save; a test throws from it to interrupt the save there.
        void SetStepHookForTesting(std::function<void(SaveStep)> hook) { m_stepHook = std::move(hook); }

    private:
        std::vector<std::uint8_t> Encode(const Data& data) const;
        Data Decode(const std::vector<std::uint8_t>& bytes) const;
        void WriteReplacing(const std::vector<std::uint8_t>& bytes);
        void RemoveAbandonedTemporaries() const;
        static Data LoadFile(std::filesystem::path path, AuthKeySeal seal);

        std::filesystem::path m_persistentSaveDataPath;
        AuthKeySeal m_seal;
        std::function<void(SaveStep)> m_stepHook;
    };

    // Makes Instance() answer connection (null puts the file-backed one back); answers the previous one.
    static ISaveDataConnection* SetInstanceForTesting(ISaveDataConnection* connection);
};

}  // namespace VRDA::Infrastructure::SaveData
