/*
 * Stores, reads, lists and deletes files addressed by domain and file name below one base folder,
 * on the caller's thread or on the thread pool. Names become paths through one check, and an empty
 * path is the sign of refusal that callers test before they touch the disk. Synchronous writes go
 * either to an append or to a temporary file renamed over the target, and their I/O errors reach
 * the caller as exceptions. Asynchronous file work holds its path in a process-wide set while it
 * runs, turns the outcome into a callback, gives the path up and only then delivers the callback.
 * The caller's synchronisation context has to be read before the work moves to the pool, since the
 * callback is posted back through it.
 */
#include "framework/Persistence/Files/FilePersistence.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>
#include <system_error>
#include <unordered_set>

#include "platform/async/SynchronizationContext.h"
#include "platform/core/BoundedRead.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileDescriptor.h"
#include "platform/core/Log.h"
#include "platform/core/Storage.h"

namespace KestroFramework::Persistence::Files {

namespace fs = std::filesystem;

namespace {

// One armed fault for the whole process, shared by every FilePersistence object. ReplaceFile is
// what looks at it, so appends and asynchronous writes pass it by and leave it armed.
std::atomic<int> g_failNextWrite{static_cast<int>(FilePersistence::WriteStep::None)};

// The bound of a file whose kind sets none. What is not a regular file is still refused unread, so a
// FIFO in a file's place never holds the caller up.
constexpr std::size_t NO_BOUND = std::numeric_limits<std::size_t>::max();

// Takes the fault only when it is armed for this very step, and disarms it in the same atomic
// operation, so it strikes once even with several writers. With Rename armed, the checks for Open,
// Write and Flush answer false and leave it in place until the rename step asks.
bool TakeFault(FilePersistence::WriteStep step) {
    int expected = static_cast<int>(step);
    return g_failNextWrite.compare_exchange_strong(expected,
                                                   static_cast<int>(FilePersistence::WriteStep::None));
}

// A relative name that stays below the folder it is joined to.
bool IsSafeName(const std::string& name) {
    // Joining an absolute path to a folder with operator/ drops the folder: "/base" / "/etc" is
    // "/etc". Rooted names are therefore refused before any join.
    const fs::path path(name);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    // Compares whole components, not text: "a/../b" is refused although it would end up inside the
    // folder, while "a..b" is an ordinary name and passes.
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// Gives the system's text, then the path, as in "No such file or directory: /a/b". The error comes
// in as a value because errno may change before the text is built.
std::string ErrorText(int error, const fs::path& path) {
    return std::string(std::strerror(error)) + ": " + path.string();
}

using Platform::FileDescriptor;

// Writes all of data; false with errno set on failure.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    // A write may take fewer bytes than offered. If 4 of 10 are taken, data moves on by 4 and the
    // loop goes round again for the other 6. With size 0 nothing is written and the answer is
    // true.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // A signal interrupted the call before any byte was taken, so the same range is
            // offered again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Throws IOException naming path; the file is closed by its owner first.
[[noreturn]] void ThrowIo(int error, const fs::path& path) {
    throw Platform::IOException(ErrorText(error, path));
}

// Adds in place, without a temporary file or a flush: bytes written before a failure stay at the
// end of the file, and a power cut may lose an append that had returned normally.
void AppendFile(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    // A folder in the file's place would refuse every append, a FIFO would hold the open for writing
    // until a reader came, and a link would take the bytes elsewhere.
    FileDescriptor file = Platform::Storage::OpenOwnFile(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file.IsOpen()) {
        ThrowIo(errno, path);
    }
    if (!WriteAll(file.Get(), data, size)) {
        // Closing may overwrite errno, so the cause of the failed write is kept first.
        const int error = errno;
        file.Close();
        ThrowIo(error, path);
    }
    // Some file systems report a failed write only at close, so the result of the close counts as
    // part of the append.
    if (!file.Close()) {
        ThrowIo(errno, path);
    }
}

std::string TemporaryNameFor(const fs::path& target) {
    // A leading "." keeps a leftover out of the domain's file list.
    return Platform::Storage::UniqueName("." + target.filename().string() + ".tmp");
}

// The order of steps carries the guarantee: write, flush, close, clear the way, rename, flush the
// folder. Were the rename to come before the flush, a power cut could leave the new name on a file
// whose content never reached the disk. Until the rename, a failure removes the temporary file,
// and errors name the target rather than the temporary file.
void ReplaceFile(const fs::path& target, const std::uint8_t* data, std::size_t size) {
    using Step = FilePersistence::WriteStep;
    // The temporary file lies beside the target because rename works only within one file system.
    const fs::path temporary = target.parent_path() / TemporaryNameFor(target);
    // The comma expression sets errno and yields -1, so an injected failure looks just like a
    // failed open to the check below. O_EXCL makes the open fail if the temporary name is already
    // taken, rather than write into another writer's file.
    FileDescriptor file(TakeFault(Step::Open)
                            ? (errno = EACCES, -1)
                            : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!file.IsOpen()) {
        ThrowIo(errno, target);
    }
    // The error is passed by value: errno is read at the call, before the close and the unlink in
    // here can change it. The call ends in a throw, so the code after a call to fail is not
    // reached.
    auto fail = [&](int error) {
        file.Close();
        ::unlink(temporary.c_str());
        ThrowIo(error, target);
    };
    if (TakeFault(Step::Write)) {
        fail(EIO);
    }
    if (!WriteAll(file.Get(), data, size)) {
        fail(errno);
    }
    if (TakeFault(Step::Flush)) {
        fail(EIO);
    }
    if (::fsync(file.Get()) != 0) {
        fail(errno);
    }
    if (!file.Close()) {
        fail(errno);
    }
    if (TakeFault(Step::Rename)) {
        fail(EIO);
    }
    // A rename cannot replace a folder: nothing could be stored here while one stood.
    try {
        Platform::Storage::ClearWayFor(target);
    } catch (...) {
        ::unlink(temporary.c_str());
        // Passes on the original exception with its own type and message, which fail would replace
        // by an IOException made from an error number.
        throw;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        fail(errno);
    }
    // Flushing the folder makes the rename itself survive a power cut.
    FileDescriptor folder(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // By now the new content is in place under the target's name. A folder that cannot be opened
    // or flushed is therefore not reported as a failed write.
    if (folder.IsOpen()) {
        ::fsync(folder.Get());
    }
}

// Follows links, so a link to a folder counts as a folder. An error, such as a parent that may not
// be searched, reads as false instead of throwing.
bool IsDirectory(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// Follows links too: a link whose target is gone counts as absent.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// The paths asynchronous workers hold open. Linux has no exclusive open, so a second worker on a
// held path fails instead, as it would against a file opened without sharing.
class HeldPaths {
public:
    // One set serves the whole process, so two FilePersistence objects over the same folder still
    // see each other's holds. The synchronous forms do not consult it.
    static HeldPaths& Instance() {
        static HeldPaths held;
        return held;
    }
    bool TryHold(const std::string& path) {
        std::lock_guard lock(m_mutex);
        // insert tells in its second value whether the path was new, so test and hold are one step
        // under the lock. Each true answer must be matched by one Release; a path left in the set
        // is refused to later workers for as long as the process runs.
        return m_paths.insert(path).second;
    }
    void Release(const std::string& path) {
        std::lock_guard lock(m_mutex);
        m_paths.erase(path);
    }

private:
    std::mutex m_mutex;
    std::unordered_set<std::string> m_paths;
};

// Brings different spellings of a path to one key: "/a/./b" and "/a/x/../b" both give "/a/b", and
// a relative path is completed from the current folder. The work is on the text alone, so a link
// and its target have different keys. If the current folder cannot be found, the path is used as
// given.
std::string HoldKey(const std::string& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    return (error ? fs::path(path) : absolute).lexically_normal().string();
}

// Calls back exactly once: through the context the caller had, else here on the worker.
void Deliver(const std::shared_ptr<Platform::SynchronizationContext>& context,
             std::function<void()> callback) {
    auto run = [callback = std::move(callback)] {
        // The callback is the user's code. Its exceptions are logged here, on both routes, so that
        // they neither unwind into the context that runs the posted work nor turn a finished file
        // operation into a failed task.
        try {
            callback();
        } catch (...) {
            Platform::Log::Error("file persistence callback failed: " +
                                 Platform::DescribeException(std::current_exception()));
        }
    };
    if (context) {
        context->Post(std::move(run));
    } else {
        run();
    }
}

// Calling an empty std::function throws, so a caller that passed no onFailed simply hears nothing.
void FailNow(const FilePersistence::FailedAction& onFailed, const std::string& message) {
    if (onFailed) {
        onFailed(message);
    }
}

}  // namespace

FilePersistence::FilePersistence(std::string basePath) : basePath(std::move(basePath)) {}

// Arms one fault; a second call before the first is taken replaces it, and None disarms it.
void FilePersistence::FailNextWriteForTesting(WriteStep step) {
    g_failNextWrite.store(static_cast<int>(step));
}

fs::path FilePersistence::DomainPath(const std::string& domain) const {
    if (!IsSafeName(domain)) {
        return {};
    }
    return fs::path(basePath) / domain;
}

// Each name is checked by itself, since either one alone could lead out of the base folder when
// joined.
fs::path FilePersistence::FilePath(const std::string& domain, const std::string& fileName) const {
    if (!IsSafeName(domain) || !IsSafeName(fileName)) {
        return {};
    }
    return fs::path(basePath) / domain / fileName;
}

bool FilePersistence::EnsureDomain(const fs::path& folder) const {
    if (folder.empty()) {
        return false;
    }
    // The outcome of the creation is not looked at; the check at the end decides. A folder that
    // another thread makes in between thus counts as success, while an ordinary file in its place
    // gives false.
    if (!IsDirectory(folder)) {
        std::error_code error;
        fs::create_directories(folder, error);
    }
    return IsDirectory(folder);
}

bool FilePersistence::IsExist(const std::string& domain, const std::string& fileName) const {
    const fs::path file = FilePath(domain, fileName);
    return !file.empty() && IsDirectory(DomainPath(domain)) && Exists(file);
}

// The text is written byte for byte with its own length, so zero bytes inside it are kept and no
// terminator is added.
bool FilePersistence::Update(const std::string& domain, const std::string& fileName,
                             const std::string& data) {
    return Write(WriteMode::CreateNew, domain, fileName, reinterpret_cast<const std::uint8_t*>(data.data()),
                 data.size());
}

bool FilePersistence::Update(const std::string& domain, const std::string& fileName, const Bytes& data) {
    return Write(WriteMode::CreateNew, domain, fileName, data.data(), data.size());
}

bool FilePersistence::Append(const std::string& domain, const std::string& fileName,
                             const std::string& data) {
    return Write(WriteMode::Append, domain, fileName, reinterpret_cast<const std::uint8_t*>(data.data()),
                 data.size());
}

bool FilePersistence::Append(const std::string& domain, const std::string& fileName, const Bytes& data) {
    return Write(WriteMode::Append, domain, fileName, data.data(), data.size());
}

// False means that a name was refused or the domain folder could not be made, and nothing was
// written. Failures of the write itself come out as exceptions, so a caller has both to handle.
// Only the domain's folder is created here; a sub-folder named in fileName is not.
bool FilePersistence::Write(WriteMode mode, const std::string& domain, const std::string& fileName,
                            const std::uint8_t* data, std::size_t size) {
    const fs::path file = FilePath(domain, fileName);
    if (file.empty() || !EnsureDomain(DomainPath(domain))) {
        return false;
    }
    if (mode == WriteMode::Append) {
        AppendFile(file, data, size);
    } else {
        // CreateNew replaces an existing file on this synchronous path. The asynchronous
        // FileManuipulateTask reads the same mode as "must not exist yet".
        ReplaceFile(file, data, size);
    }
    return true;
}

std::string FilePersistence::Load(const std::string& domain, const std::string& fileName) const {
    // The bytes become characters one to one, without any check or conversion of the encoding.
    const Bytes bytes = LoadAsBytes(domain, fileName);
    return std::string(bytes.begin(), bytes.end());
}

FilePersistence::Bytes FilePersistence::LoadAsBytes(const std::string& domain,
                                                    const std::string& fileName) const {
    // Absent, refused and truly empty files all give the same empty result; a caller that must
    // tell them apart asks IsExist. A file that vanishes after this check is left to the read
    // below.
    if (!IsExist(domain, fileName)) {
        return {};
    }
    return Platform::BoundedBytes::Required(FilePath(domain, fileName), NO_BOUND, Platform::Links::Refused);
}

std::string FilePersistence::LoadAtMost(const std::string& domain, const std::string& fileName,
                                        std::size_t maxBytes) const {
    if (!IsExist(domain, fileName)) {
        return {};
    }
    return Platform::BoundedRead::Required(FilePath(domain, fileName), maxBytes, Platform::Links::Refused);
}

bool FilePersistence::Delete(const std::string& domain, const std::string& fileName) {
    if (!IsExist(domain, fileName)) {
        return false;
    }
    // This overload throws when the file system refuses, so false is kept for a file that was not
    // there. A link is itself removed, not what it points to.
    fs::remove(FilePath(domain, fileName));
    return true;
}

bool FilePersistence::DeleteByDomain(const std::string& domain) {
    const fs::path folder = DomainPath(domain);
    if (folder.empty() || !IsDirectory(folder)) {
        return false;
    }
    fs::remove_all(folder);
    return true;
}

std::vector<std::string> FilePersistence::FileNamesInDomain(const std::string& domain) const {
    std::vector<std::string> names;
    const fs::path folder = DomainPath(domain);
    if (folder.empty() || !IsDirectory(folder)) {
        return names;
    }
    std::error_code error;
    // A folder that cannot be opened sets error and gives an empty range, so the result is an
    // empty list. The order of the entries is whatever the file system gives.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::error_code kindError;
        // Leaves out what TemporaryNameFor creates: a leftover of "save.dat" starts with
        // ".save.dat.tmp". An entry whose kind cannot be read is taken as a file and listed.
        if (entry.is_directory(kindError) || entry.path().filename().string().starts_with(".")) {
            continue;
        }
        names.push_back(entry.path().string());
    }
    return names;
}

std::vector<std::string> FilePersistence::DirectoryNamesInDomain(const std::string& domain) const {
    std::vector<std::string> names;
    const fs::path folder = DomainPath(domain);
    if (folder.empty() || !IsDirectory(folder)) {
        return names;
    }
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::error_code kindError;
        // Folders with a leading "." are listed here, unlike files in FileNamesInDomain.
        if (entry.is_directory(kindError)) {
            names.push_back(entry.path().string());
        }
    }
    return names;
}

// This and the two folder methods below take the path as it stands: neither basePath nor the name
// check applies to it.
bool FilePersistence::IsDirectoryExists(const std::string& folderPath) const {
    return IsDirectory(folderPath);
}

bool FilePersistence::CreateDirectory(const std::string& path) {
    std::error_code error;
    if (!IsDirectory(path)) {
        fs::create_directories(path, error);
    }
    return IsDirectory(path);
}

bool FilePersistence::DeleteDirectory(const std::string& path) {
    if (!IsDirectory(path)) {
        return false;
    }
    fs::remove_all(path);
    return true;
}

// ---- Asynchronous forms ----

void FilePersistence::Update(const std::string& domain, const std::string& fileName, Bytes data,
                             SucceededAction onSuceeded, FailedAction onFailed) {
    WriteLater(WriteMode::CreateNew, domain, fileName, std::move(data), std::move(onSuceeded),
               std::move(onFailed));
}

void FilePersistence::Append(const std::string& domain, const std::string& fileName, Bytes data,
                             SucceededAction onSuceeded, FailedAction onFailed) {
    WriteLater(WriteMode::Append, domain, fileName, std::move(data), std::move(onSuceeded),
               std::move(onFailed));
}

// The checks and the making of the folder run on the caller's thread, so their failures call
// onFailed directly, before the call returns and not through the context. The task is dropped
// here; the callbacks are the only way to learn the outcome.
void FilePersistence::WriteLater(WriteMode mode, const std::string& domain, const std::string& fileName,
                                 Bytes data, SucceededAction onSuceeded, FailedAction onFailed) {
    const fs::path file = FilePath(domain, fileName);
    if (file.empty()) {
        FailNow(onFailed, "refused file name:" + domain + "/" + fileName);
        return;
    }
    if (!EnsureDomain(DomainPath(domain))) {
        FailNow(onFailed, "domain cannot be created:" + basePath);
        return;
    }
    FileManuipulateTask(mode, file.string(), std::move(data), std::move(onSuceeded), std::move(onFailed));
}

void FilePersistence::Load(const std::string& domain, const std::string& fileName, LoadedAction onSuceeded,
                           FailedAction onFailed) {
    // Here a missing file is a failure, whereas the synchronous Load answers it with an empty
    // text.
    if (!IsExist(domain, fileName)) {
        FailNow(onFailed, "file not found:" + basePath);
        return;
    }
    FileReadTask(FilePath(domain, fileName).string(), std::move(onSuceeded), std::move(onFailed));
}

void FilePersistence::Delete(const std::string& domain, const std::string& fileName,
                             SucceededAction onSuceeded, FailedAction onFailed) {
    const fs::path file = FilePath(domain, fileName);
    if (file.empty()) {
        FailNow(onFailed, "refused file name:" + domain + "/" + fileName);
        return;
    }
    // Only the domain is checked. The file's absence is left to the worker, where removing nothing
    // is a success.
    if (!IsDirectory(DomainPath(domain))) {
        FailNow(onFailed, "domain not found:" + basePath);
        return;
    }
    FileDeleteTask(file.string(), std::move(onSuceeded), std::move(onFailed));
}

void FilePersistence::DeleteByDomain(const std::string& domain, SucceededAction onSuceeded,
                                     FailedAction onFailed) {
    const fs::path folder = DomainPath(domain);
    if (folder.empty()) {
        FailNow(onFailed, "refused domain:" + domain);
        return;
    }
    if (!IsDirectory(folder)) {
        FailNow(onFailed, "domain not found:" + basePath);
        return;
    }
    DirectoryDeleteTask(folder.string(), std::move(onSuceeded), std::move(onFailed));
}

// The Process methods hand back the task, so a caller can wait for the work. They share the held
// paths with the domain forms, because both end in the same tasks.
Platform::Task<void> FilePersistence::ProcessAppend(const std::string& path, Bytes data,
                                                    SucceededAction onSuceeded, FailedAction onFailed) {
    return FileManuipulateTask(WriteMode::Append, path, std::move(data), std::move(onSuceeded),
                               std::move(onFailed));
}

Platform::Task<void> FilePersistence::ProcessUpdate(const std::string& path, Bytes data,
                                                    SucceededAction onSuceeded, FailedAction onFailed) {
    return FileManuipulateTask(WriteMode::CreateNew, path, std::move(data), std::move(onSuceeded),
                               std::move(onFailed));
}

Platform::Task<void> FilePersistence::ProcessLoad(const std::string& path, LoadedAction onSuceeded,
                                                  FailedAction onFailed) {
    return FileReadTask(path, std::move(onSuceeded), std::move(onFailed));
}

Platform::Task<void> FilePersistence::ProcessDeleteFile(const std::string& path, SucceededAction onSuceeded,
                                                        FailedAction onFailed) {
    return FileDeleteTask(path, std::move(onSuceeded), std::move(onFailed));
}

Platform::Task<void> FilePersistence::ProcessDeleteDirectory(const std::string& path,
                                                             SucceededAction onSuceeded,
                                                             FailedAction onFailed) {
    return DirectoryDeleteTask(path, std::move(onSuceeded), std::move(onFailed));
}

namespace {

// Runs work on the thread pool while it holds path; work answers the callback to deliver.
Platform::Task<void> RunHolding(std::string path, std::function<std::function<void()>()> work,
                                FilePersistence::FailedAction onFailed) {
    // Read on the caller's thread: inside the pool this would ask for the worker's context, and
    // the callback would not return to the caller's.
    auto context = Platform::SynchronizationContext::Current();
    const std::string key = HoldKey(path);
    // The hold is taken before the task is queued, so of two calls for one path the earlier holds
    // it, whichever worker starts first. The later one does not wait; it fails, and still reports
    // through a task and Deliver like any other outcome.
    if (!HeldPaths::Instance().TryHold(key)) {
        return Platform::Tasks::Run([context, path, onFailed = std::move(onFailed)] {
            Deliver(context,
                    [path, onFailed] { FailNow(onFailed, "file is in use by another operation: " + path); });
        });
    }
    return Platform::Tasks::Run([context, key, path, work = std::move(work), onFailed = std::move(onFailed)] {
        std::function<void()> callback;
        try {
            callback = work();
        } catch (...) {
            callback = [onFailed, path] { FailNow(onFailed, "file operation failed: " + path); };
        }
        // Released before the callback is delivered, so the callback may start the next operation
        // on the same path. Released afterwards, a callback that runs here on the worker would
        // find its own path in use.
        HeldPaths::Instance().Release(key);
        if (callback) {
            Deliver(context, std::move(callback));
        }
    });
}

// Rethrowing is how the type behind an exception_ptr is found. The handlers are tried from top to
// bottom, so the platform's own exceptions give their Message and only the others fall through to
// what.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Platform::Exception& exception) {
        return exception.Message();
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

// Writes straight to the final path, without the temporary file, flush and rename of ReplaceFile.
// The work only returns the callback for the outcome; RunHolding delivers it after the path is
// free.
Platform::Task<void> FilePersistence::FileManuipulateTask(WriteMode mode, const std::string& filePath,
                                                          Bytes data, SucceededAction onSuceeded,
                                                          FailedAction onFailed) {
    auto work = [mode, filePath, data = std::move(data), onSuceeded, onFailed]() -> std::function<void()> {
        try {
            // An append would wait in its open on a FIFO, fail on a folder for good and write
            // through a link; a new file's exclusive open fails on whatever stands there, without
            // waiting on it or following it.
            FileDescriptor file =
                mode == WriteMode::Append
                    ? Platform::Storage::OpenOwnFile(filePath, O_WRONLY | O_CREAT | O_APPEND)
                    : FileDescriptor(::open(filePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
            if (!file.IsOpen()) {
                ThrowIo(errno, filePath);
            }
            if (!WriteAll(file.Get(), data.data(), data.size())) {
                // Kept before the close can change errno. The throw is caught below in this same
                // function, so the path and the system's text become the message for onFailed.
                const int error = errno;
                file.Close();
                ThrowIo(error, filePath);
            }
            if (!file.Close()) {
                ThrowIo(errno, filePath);
            }
        } catch (...) {
            const std::string message = Describe(std::current_exception());
            return [onFailed, message] { FailNow(onFailed, message); };
        }
        return [onSuceeded] {
            if (onSuceeded) {
                onSuceeded();
            }
        };
    };
    return RunHolding(filePath, std::move(work), onFailed);
}

Platform::Task<void> FilePersistence::FileReadTask(const std::string& filePath, LoadedAction onSuceeded,
                                                   FailedAction onFailed) {
    auto work = [filePath, onSuceeded, onFailed]() -> std::function<void()> {
        Bytes bytes;
        try {
            bytes = Platform::BoundedBytes::Required(filePath, NO_BOUND, Platform::Links::Refused);
        } catch (...) {
            const std::string message = Describe(std::current_exception());
            return [onFailed, message] { FailNow(onFailed, message); };
        }
        // Mutable, so that the bytes can be moved into onSuceeded rather than copied. The closure
        // can therefore hand over its content once, which fits a callback that is called once.
        return [onSuceeded, bytes = std::move(bytes)]() mutable {
            if (onSuceeded) {
                onSuceeded(std::move(bytes));
            }
        };
    };
    return RunHolding(filePath, std::move(work), onFailed);
}

Platform::Task<void> FilePersistence::FileDeleteTask(const std::string& filePath, SucceededAction onSuceeded,
                                                     FailedAction onFailed) {
    auto work = [filePath, onSuceeded, onFailed]() -> std::function<void()> {
        try {
            // For a path that does not exist, remove answers false without throwing, so deleting
            // an absent file ends in onSuceeded.
            fs::remove(filePath);
        } catch (...) {
            const std::string message = Describe(std::current_exception());
            return [onFailed, message] { FailNow(onFailed, message); };
        }
        return [onSuceeded] {
            if (onSuceeded) {
                onSuceeded();
            }
        };
    };
    return RunHolding(filePath, std::move(work), onFailed);
}

// Does not go through RunHolding: no path is held while the tree is deleted, and a worker busy
// with a file below it does not make this fail. It therefore reads the context itself, again
// before the pool takes over.
Platform::Task<void> FilePersistence::DirectoryDeleteTask(const std::string& filePath,
                                                          SucceededAction onSuceeded, FailedAction onFailed) {
    auto context = Platform::SynchronizationContext::Current();
    return Platform::Tasks::Run([context, filePath, onSuceeded, onFailed] {
        std::function<void()> callback;
        try {
            // An absent folder counts as deleted, as remove_all then answers 0 without throwing.
            // When it throws part-way, what it had already removed stays removed.
            fs::remove_all(filePath);
            callback = [onSuceeded] {
                if (onSuceeded) {
                    onSuceeded();
                }
            };
        } catch (...) {
            const std::string message = Describe(std::current_exception());
            callback = [onFailed, message] { FailNow(onFailed, message); };
        }
        Deliver(context, std::move(callback));
    });
}

}  // namespace KestroFramework::Persistence::Files
