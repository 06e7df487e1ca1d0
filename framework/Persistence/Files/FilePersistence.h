#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/async/Task.h"

namespace KestroFramework::Persistence::Files {

// The framework's files under one base folder, addressed by (domain, file name): the domain is a
// folder below the base folder and the file lies in it. Both names are relative and may name
// sub-folders; a name that is absolute or holds ".." is refused (false, the empty value, or onFailed),
// so nothing outside the base folder is ever touched.
//
// The synchronous forms run on the caller's thread and let file-system errors of an open, read or
// write reach the caller as exceptions. A read or a write meets whatever stands at the path without
// waiting on it and without following a link: a read refuses what is not a regular file unread with a
// FormatException, as a file too large for a bounded read is, and a write moves it aside. The asynchronous
// forms run on the thread pool and call back exactly once, through the caller's synchronisation context when
// it had one, else on the worker. A path that an asynchronous worker holds cannot be opened by a second one
// until it is done: the second fails through onFailed, as an exclusive open would.
class FilePersistence {
public:
    using Bytes = std::vector<std::uint8_t>;
    using SucceededAction = std::function<void()>;
    using FailedAction = std::function<void(const std::string&)>;
    using LoadedAction = std::function<void(Bytes)>;

    explicit FilePersistence(std::string basePath);

    const std::string& BasePath() const noexcept { return basePath; }

    bool IsExist(const std::string& domain, const std::string& fileName) const;
    // Replaces the whole file. The content goes to a temporary file that is flushed and renamed over
    // the old one, so a crash leaves either the old content or the new, never a torn file.
    bool Update(const std::string& domain, const std::string& fileName, const std::string& data);
    bool Update(const std::string& domain, const std::string& fileName, const Bytes& data);
    // Adds at the end, creating the file when absent.
    bool Append(const std::string& domain, const std::string& fileName, const std::string& data);
    bool Append(const std::string& domain, const std::string& fileName, const Bytes& data);
    // The file as UTF-8 text; the empty text when it is absent.
    std::string Load(const std::string& domain, const std::string& fileName) const;
    // The file's bytes; empty when it is absent.
    Bytes LoadAsBytes(const std::string& domain, const std::string& fileName) const;
    // As Load, for a file of a kind that never holds more than maxBytes: a larger one is refused by
    // its size, unread.
    std::string LoadAtMost(const std::string& domain, const std::string& fileName,
                           std::size_t maxBytes) const;
    bool Delete(const std::string& domain, const std::string& fileName);
    bool DeleteByDomain(const std::string& domain);
    // Full paths of the files directly in the domain folder, leaving out names beginning with ".".
    std::vector<std::string> FileNamesInDomain(const std::string& domain) const;
    // Full paths of the domain folder's direct sub-folders.
    std::vector<std::string> DirectoryNamesInDomain(const std::string& domain) const;
    bool IsDirectoryExists(const std::string& folderPath) const;
    // True when the folder exists afterwards.
    bool CreateDirectory(const std::string& path);
    // False when the folder is absent, else deletes it with its content.
    bool DeleteDirectory(const std::string& path);

    // Writes a new file; fails when the file already exists.
    void Update(const std::string& domain, const std::string& fileName, Bytes data,
                SucceededAction onSuceeded, FailedAction onFailed);
    void Append(const std::string& domain, const std::string& fileName, Bytes data,
                SucceededAction onSuceeded, FailedAction onFailed);
    // A missing domain or file fails with "file not found:" and the base path before the call returns.
    void Load(const std::string& domain, const std::string& fileName, LoadedAction onSuceeded,
              FailedAction onFailed);
    // A missing domain fails with "domain not found:" and the base path before the call returns; an
    // absent file in an existing domain counts as deleted.
    void Delete(const std::string& domain, const std::string& fileName, SucceededAction onSuceeded,
                FailedAction onFailed);
    void DeleteByDomain(const std::string& domain, SucceededAction onSuceeded, FailedAction onFailed);

    // The workers on a full path, without the domain checks. The task ends after the callback has
    // been called or handed to the caller's context.
    Platform::Task<void> ProcessAppend(const std::string& path, Bytes data, SucceededAction onSuceeded,
                                       FailedAction onFailed);
    Platform::Task<void> ProcessUpdate(const std::string& path, Bytes data, SucceededAction onSuceeded,
                                       FailedAction onFailed);
    Platform::Task<void> ProcessLoad(const std::string& path, LoadedAction onSuceeded, FailedAction onFailed);
    Platform::Task<void> ProcessDeleteFile(const std::string& path, SucceededAction onSuceeded,
                                           FailedAction onFailed);
    Platform::Task<void> ProcessDeleteDirectory(const std::string& path, SucceededAction onSuceeded,
                                                FailedAction onFailed);

    // For tests: the step of a synchronous whole-file write that fails next (once).
    enum class WriteStep { None, Open, Write, Flush, Rename };
    static void FailNextWriteForTesting(WriteStep step);

private:
    enum class WriteMode { CreateNew, Append };

    // The domain folder, or empty when the name is refused.
    std::filesystem::path DomainPath(const std::string& domain) const;
    // The file path, or empty when either name is refused.
    std::filesystem::path FilePath(const std::string& domain, const std::string& fileName) const;
    // Creates the domain folder when absent; false when it does not exist afterwards.
    bool EnsureDomain(const std::filesystem::path& folder) const;
    // The synchronous and the asynchronous write of a file in its domain, the folder made first.
    bool Write(WriteMode mode, const std::string& domain, const std::string& fileName,
               const std::uint8_t* data, std::size_t size);
    void WriteLater(WriteMode mode, const std::string& domain, const std::string& fileName, Bytes data,
                    SucceededAction onSuceeded, FailedAction onFailed);

    Platform::Task<void> FileManuipulateTask(WriteMode mode, const std::string& filePath, Bytes data,
                                             SucceededAction onSuceeded, FailedAction onFailed);
    Platform::Task<void> FileReadTask(const std::string& filePath, LoadedAction onSuceeded,
                                      FailedAction onFailed);
    Platform::Task<void> FileDeleteTask(const std::string& filePath, SucceededAction onSuceeded,
                                        FailedAction onFailed);
    Platform::Task<void> DirectoryDeleteTask(const std::string& filePath, SucceededAction onSuceeded,
                                             FailedAction onFailed);

    std::string basePath;
};

}  // namespace KestroFramework::Persistence::Files
