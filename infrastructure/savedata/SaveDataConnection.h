#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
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

// The save file went missing while the client held the account it stores, and the account could
// not be written back: the save data is lost from the device.
class SaveDataLostException : public Platform::IOException {
public:
    using Platform::IOException::IOException;
    const char* KindName() const noexcept override { return "SaveDataLostException"; }
};

// What the player is told when the save data is gone from the device: before a new account is made
// in its place, the way to take the old one over.
inline constexpr const char* SAVE_DATA_LOST_MESSAGE =
    "セーブデータが見つかりませんでした。\n"
    "タイトル画面のメニューの「データ連携」から\n"
    "データを引き継ぐことができます。";

// The most bytes a save file may hold. A record the client writes takes a few hundred; a larger file
// is unreadable without being read.
inline constexpr std::size_t MAX_SAVE_FILE_BYTES = 64u << 10;

class ISaveDataConnection {
public:
    virtual ~ISaveDataConnection() = default;
    // Writes data and answers the record as it now stands in the file. Throws when it cannot be
    // written; the previous file is then left as it was.
    virtual Data Save(const Data& data) = 0;
    // Reads the file again on a worker thread. Faults when the file is missing (IOException) or
    // there but unreadable (SaveDataUnreadableException); a record without an auth key is
    // unreadable, since no login can be made with it.
    virtual Platform::Task<Data> Load() = 0;
};

class SaveDataConnection {
public:
    SaveDataConnection() = delete;

    // Whether the save file exists, or the connection holds the account of one that went missing
    // under it (the next load writes that account back).
    static bool Exists();
    // Whether error is (or holds) the fault of a load that found the file unreadable.
    static bool IsUnreadable(const std::exception_ptr& error);
    // Whether error is (or holds) the fault of a load that found the save data lost.
    static bool IsLost(const std::exception_ptr& error);
    // True once per connection when the save data is gone from the device with nothing held to
    // write back: no save file, but the sealing key that only a save with an account makes.
    static bool TakeLostNotice();
    static ISaveDataConnection& Instance();

    // The steps of a save, in order, so tests can make each one fail.
    enum class SaveStep { CreateTemporary, Write, Flush, Rename, FlushFolder };

    // The file-backed connection. Save seals the auth key, writes a temporary file of its own beside
    // the save file, flushes it and renames it over the old one, all under an advisory lock on
    // "<save file>.lock" that Load takes too (shared) and that holds across connections and processes:
    // a crash or a failed step never leaves a torn file, a load never sees one, and two game windows
    // saving at once each leave a whole file.
    // The connection keeps the record it last read or wrote. A load that finds the file gone while
    // that record holds an account writes it back first: the player's account is not dropped from
    // the device because its file was removed under the running client. A write the storage refuses
    // throws Platform::StorageException.
    class SaveDataConnectionImpl final : public ISaveDataConnection {
    public:
        explicit SaveDataConnectionImpl(std::filesystem::path persistentSaveDataPath);

        Data Save(const Data& data) override;
        Platform::Task<Data> Load() override;

        const std::filesystem::path& Path() const { return m_persistentSaveDataPath; }
        // Whether the record last read or written holds an account (a user id and an auth key).
        bool HoldsAccount() const;
        bool TakeLostNotice();
        // Called before each step of a save; a test throws from it to interrupt the save there.
        void SetStepHookForTesting(std::function<void(SaveStep)> hook) { m_stepHook = std::move(hook); }

    private:
        // The record last read or written, shared with the loads under way on worker threads.
        struct Held {
            std::mutex mutex;
            std::optional<Data> record;
            void Set(const Data& data);
            std::optional<Data> Get();
        };

        static std::vector<std::uint8_t> Encode(const Data& data, const AuthKeySeal& seal);
        static Data Decode(const std::vector<std::uint8_t>& bytes, const AuthKeySeal& seal);
        static void WriteReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                                   const std::function<void(SaveStep)>& stepHook);
        static void RemoveAbandonedTemporaries(const std::filesystem::path& path);
        static Data LoadFile(const std::filesystem::path& path, const AuthKeySeal& seal, Held& held);
        static Data Restore(const std::filesystem::path& path, const AuthKeySeal& seal, Held& held,
                            const Data& kept);

        std::filesystem::path m_persistentSaveDataPath;
        AuthKeySeal m_seal;
        std::function<void(SaveStep)> m_stepHook;
        std::shared_ptr<Held> m_held = std::make_shared<Held>();
        std::atomic<bool> m_lostNoticeTaken{false};
    };

    // Makes Instance() answer connection (null puts the file-backed one back); answers the previous one.
    static ISaveDataConnection* SetInstanceForTesting(ISaveDataConnection* connection);
};

}  // namespace VRDA::Infrastructure::SaveData
