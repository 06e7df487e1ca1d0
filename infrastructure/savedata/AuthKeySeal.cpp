#include "infrastructure/savedata/AuthKeySeal.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/BoundedRead.h"
#include "platform/core/CryptoRandom.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Storage.h"

namespace VRDA::Infrastructure::SaveData {
namespace {

constexpr std::string_view PREFIX = "sealed:v1:";
constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) {
        throw Platform::InvalidOperationException("no cipher context");
    }
    return context;
}

std::string Base64Encode(const std::vector<unsigned char>& bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::vector<unsigned char> Base64Decode(std::string_view text) {
    const std::size_t padding = text.size() - std::min(text.size(), text.find_last_not_of('=') + 1);
    if (text.size() % 4 != 0 || padding > 2) {
        throw Platform::InvalidOperationException("the sealed auth key is not valid base64");
    }
    std::vector<unsigned char> bytes(3 * (text.size() / 4));
    const int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) {
        throw Platform::InvalidOperationException("the sealed auth key is not valid base64");
    }
    // EVP_DecodeBlock counts the padding as data.
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

// Writes the key to a temporary file of its own (mode 0600) beside the key file and answers its path,
// none when the write failed, so that the key file itself only ever changes by one link or rename and
// nobody reads half a key.
std::optional<std::string> WriteTemporaryKey(const std::filesystem::path& path, const std::string& key) {
    std::string temporary = path.string() + ".tmp.XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        Platform::Storage::ThrowWriteError("cannot create the sealing key file", errno);
    }
    const bool written =
        ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    const int writeError = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temporary.c_str());
        if (Platform::Storage::IsStorageError(writeError)) {
            Platform::Storage::ThrowWriteError("cannot write the sealing key file", writeError);
        }
        return std::nullopt;
    }
    return temporary;
}

// link never replaces an existing file, so of two first saves one wins and the other reads the
// winner's key.
void CreateKeyFile(const std::filesystem::path& path, const std::string& key) {
    // A link that leads nowhere is no key, and would refuse the link for ever.
    Platform::Storage::ClearWayFor(path);
    const std::optional<std::string> temporary = WriteTemporaryKey(path, key);
    const bool linked = temporary && ::link(temporary->c_str(), path.c_str()) == 0;
    if (temporary) {
        ::unlink(temporary->c_str());
    }
    std::error_code error;
    if (!linked && !std::filesystem::exists(path, error)) {
        throw Platform::IOException("cannot write the sealing key file");
    }
}

// A damaged key is replaced by a rename: a reader sees the damaged key or the whole new one.
void ReplaceKeyFile(const std::filesystem::path& path, const std::string& key) {
    const std::optional<std::string> temporary = WriteTemporaryKey(path, key);
    if (!temporary) {
        throw Platform::IOException("cannot replace the damaged sealing key file");
    }
    try {
        // A folder in the key's place is the one thing a rename cannot replace: no save could be
        // made while it stands.
        Platform::Storage::ClearWayFor(path);
    } catch (...) {
        ::unlink(temporary->c_str());
        throw;
    }
    if (::rename(temporary->c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary->c_str());
        Platform::Storage::ThrowWriteError("cannot replace the damaged sealing key file", error);
    }
}

std::string NewKey() {
    std::string key(KEY_SIZE, '\0');
    Platform::CryptoRandom::GetBytes(std::span(reinterpret_cast<std::uint8_t*>(key.data()), key.size()));
    return key;
}

}  // namespace

bool AuthKeySeal::IsSealed(std::string_view stored) {
    return stored.starts_with(PREFIX);
}

std::string AuthKeySeal::LoadKey(bool createWhenMissing) const {
    // A folder that refuses the look refuses the read after it, which says so.
    std::error_code error;
    if (createWhenMissing && !std::filesystem::exists(m_keyFile, error) && !error) {
        CreateKeyFile(m_keyFile, NewKey());
    }
    // Whatever stands at the path: a FIFO would hold the read in its open for ever, a device or a
    // huge file would cost its length in memory. Neither is a key, nor is anything past a key's size.
    Platform::BoundedRead file = Platform::BoundedRead::Of(m_keyFile, KEY_SIZE);
    if (file.outcome == Platform::BoundedRead::Outcome::Failed) {
        throw Platform::InvalidOperationException("cannot read the sealing key file");
    }
    const bool there = file.outcome != Platform::BoundedRead::Outcome::Absent;
    std::string key = std::move(file.bytes);
    if (key.size() != KEY_SIZE && createWhenMissing && there) {
        // A key of the wrong length opens nothing that was sealed with it, so nothing is lost by a
        // new one; without it no save could be made again (not even the one that takes an account
        // over to this device).
        key = NewKey();
        ReplaceKeyFile(m_keyFile, key);
    }
    if (key.size() != KEY_SIZE) {
        throw Platform::InvalidOperationException(file.outcome == Platform::BoundedRead::Outcome::NotAFile
                                                      ? "the sealing key file is not a file"
                                                  : file.outcome == Platform::BoundedRead::Outcome::TooLarge
                                                      ? "the sealing key file is too large"
                                                      : "the sealing key file is missing or damaged");
    }
    return key;
}

std::string AuthKeySeal::Seal(std::string_view plain) const {
    const std::string key = LoadKey(true);
    std::vector<unsigned char> sealed(NONCE_SIZE + plain.size() + TAG_SIZE);
    Platform::CryptoRandom::GetBytes(std::span(sealed.data(), NONCE_SIZE));

    auto context = NewContext();
    int length = 0;
    bool ok = EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr,
                                 reinterpret_cast<const unsigned char*>(key.data()), sealed.data()) == 1 &&
              EVP_EncryptUpdate(context.get(), sealed.data() + NONCE_SIZE, &length,
                                reinterpret_cast<const unsigned char*>(plain.data()),
                                static_cast<int>(plain.size())) == 1;
    int finalLength = 0;
    ok = ok && EVP_EncryptFinal_ex(context.get(), sealed.data() + NONCE_SIZE + length, &finalLength) == 1 &&
         EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE,
                             sealed.data() + NONCE_SIZE + plain.size()) == 1;
    if (!ok) {
        throw Platform::InvalidOperationException("cannot seal the auth key");
    }
    return std::string(PREFIX) + Base64Encode(sealed);
}

std::string AuthKeySeal::Open(std::string_view stored) const {
    if (!IsSealed(stored)) {
        return std::string(stored);
    }
    const std::vector<unsigned char> sealed = Base64Decode(stored.substr(PREFIX.size()));
    if (sealed.size() < NONCE_SIZE + TAG_SIZE) {
        throw Platform::InvalidOperationException("the sealed auth key is too short");
    }
    const std::string key = LoadKey(false);
    const std::size_t cipherSize = sealed.size() - NONCE_SIZE - TAG_SIZE;
    std::string plain(cipherSize, '\0');
    std::array<unsigned char, TAG_SIZE> tag{};
    std::copy(sealed.end() - TAG_SIZE, sealed.end(), tag.begin());

    auto context = NewContext();
    int length = 0;
    int finalLength = 0;
    const bool ok =
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()), sealed.data()) == 1 &&
        EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                          sealed.data() + NONCE_SIZE, static_cast<int>(cipherSize)) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + length,
                            &finalLength) == 1;
    if (!ok) {
        throw Platform::InvalidOperationException("the sealed auth key cannot be opened");
    }
    return plain;
}

}  // namespace VRDA::Infrastructure::SaveData
