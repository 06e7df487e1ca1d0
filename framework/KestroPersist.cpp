/*
 * Forwards file operations to the one FilePersistence that the Kestro instance holds, with files
 * addressed by a domain and a path. Each call obtains the instance through Require() and its
 * storage through Files(). The overloads without callbacks return the storage's result directly,
 * while those with callbacks hand onSucceeded and onFailed on to it. In the callback overloads
 * text is only a layer over bytes: writes convert it before the call and the text load converts it
 * back in its callback.
 */
#include "framework/Kestro.h"
#include "framework/Persistence/Files/FilePersistence.h"

namespace KestroFramework {

namespace {
// Dereferences without a check, so _kestroFilePersistence must be set before any of the calls
// below is made.
Persistence::Files::FilePersistence& Files(Kestro& kestro) {
    return *kestro._kestroFilePersistence;
}
}  // namespace

bool Kestro::Persist_IsExist(const std::string& domain, const std::string& filePath) {
    return Files(Require()).IsExist(domain, filePath);
}

bool Kestro::Persist_Update(const std::string& domain, const std::string& filePath, const std::string& data) {
    return Files(Require()).Update(domain, filePath, data);
}

bool Kestro::Persist_Append(const std::string& domain, const std::string& filePath, const std::string& data) {
    return Files(Require()).Append(domain, filePath, data);
}

std::string Kestro::Persist_Load(const std::string& domain, const std::string& filePath) {
    return Files(Require()).Load(domain, filePath);
}

bool Kestro::Persist_Delete(const std::string& domain, const std::string& filePath) {
    return Files(Require()).Delete(domain, filePath);
}

bool Kestro::Persist_DeleteByDomain(const std::string& domain) {
    return Files(Require()).DeleteByDomain(domain);
}

std::vector<std::string> Kestro::Persist_FileNamesInDomain(const std::string& domain) {
    return Files(Require()).FileNamesInDomain(domain);
}

std::vector<std::string> Kestro::Persist_DirectoryNamesInDomain(const std::string& domain) {
    return Files(Require()).DirectoryNamesInDomain(domain);
}

// The text is copied byte for byte, embedded zero bytes included and no terminator added: "abc"
// becomes three bytes. Because of the copy, the caller's string may change or go away once this
// returns.
void Kestro::Persist_Update(const std::string& domain, const std::string& filePath, const std::string& data,
                            std::function<void()> onSucceeded,
                            std::function<void(const std::string&)> onFailed) {
    // The Bytes argument is what selects the overload below; passing data itself would call this
    // one again without end.
    Persist_Update(domain, filePath, Bytes(data.begin(), data.end()), std::move(onSucceeded),
                   std::move(onFailed));
}

void Kestro::Persist_Update(const std::string& domain, const std::string& filePath, Bytes data,
                            std::function<void()> onSucceeded,
                            std::function<void(const std::string&)> onFailed) {
    Files(Require()).Update(domain, filePath, std::move(data), std::move(onSucceeded), std::move(onFailed));
}

void Kestro::Persist_Append(const std::string& domain, const std::string& filePath, const std::string& data,
                            std::function<void()> onSucceeded,
                            std::function<void(const std::string&)> onFailed) {
    Persist_Append(domain, filePath, Bytes(data.begin(), data.end()), std::move(onSucceeded),
                   std::move(onFailed));
}

// Taking data by value lets a caller move a large buffer in, and it is moved on from here without
// another copy.
void Kestro::Persist_Append(const std::string& domain, const std::string& filePath, Bytes data,
                            std::function<void()> onSucceeded,
                            std::function<void(const std::string&)> onFailed) {
    Files(Require()).Append(domain, filePath, std::move(data), std::move(onSucceeded), std::move(onFailed));
}

// The type of onSucceeded chooses between the two callback loads: a callable that takes text lands
// here, one that takes Bytes lands in the overload below.
void Kestro::Persist_Load(const std::string& domain, const std::string& filePath,
                          std::function<void(const std::string&)> onSucceeded,
                          std::function<void(const std::string&)> onFailed) {
    Files(Require()).Load(
        domain, filePath,
        [onSucceeded = std::move(onSucceeded)](Bytes bytes) {
            if (onSucceeded) {
                // Each byte becomes one char with no decoding, so text written by the overloads
                // above comes back unchanged and zero bytes do not cut it short.
                onSucceeded(std::string(bytes.begin(), bytes.end()));
            }
        },
        std::move(onFailed));
}

void Kestro::Persist_Load(const std::string& domain, const std::string& filePath,
                          std::function<void(const Bytes&)> onSucceeded,
                          std::function<void(const std::string&)> onFailed) {
    Files(Require()).Load(
        domain, filePath,
        [onSucceeded = std::move(onSucceeded)](Bytes bytes) {
            // Only the success callback is wrapped and checked here; onFailed reaches the storage
            // exactly as the caller gave it, even when empty.
            if (onSucceeded) {
                onSucceeded(bytes);
            }
        },
        std::move(onFailed));
}

void Kestro::Persist_Delete(const std::string& domain, const std::string& filePath,
                            std::function<void()> onSucceeded,
                            std::function<void(const std::string&)> onFailed) {
    Files(Require()).Delete(domain, filePath, std::move(onSucceeded), std::move(onFailed));
}

void Kestro::Persist_DeleteByDomain(const std::string& domain, std::function<void()> onSucceeded,
                                    std::function<void(const std::string&)> onFailed) {
    Files(Require()).DeleteByDomain(domain, std::move(onSucceeded), std::move(onFailed));
}

}  // namespace KestroFramework
