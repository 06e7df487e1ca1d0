#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace VRDA::Infrastructure::SaveData {

// Seals the auth key before it goes into the save file. Linux has no key store of the kind a phone
// has, so the sealing key is a random 256-bit key in a file of its own (mode 0600) beside the save
// file, made on first use (and anew by a seal that finds it damaged); the sealed text is
// "sealed:v1:" and the base64 of a 12-byte nonce, the AES-256-GCM cipher text and its 16-byte tag.
class AuthKeySeal {
public:
    explicit AuthKeySeal(std::filesystem::path keyFile) : m_keyFile(std::move(keyFile)) {}

    std::string Seal(std::string_view plain) const;
    // A text that is not in the sealed form is an older file's plain auth key and comes back as it
    // is. A sealed text that cannot be opened (the key file is gone, or either was altered) throws
    // InvalidOperationException: the credentials are not guessed at.
    std::string Open(std::string_view stored) const;

    static bool IsSealed(std::string_view stored);

private:
    std::string LoadKey(bool createWhenMissing) const;

    std::filesystem::path m_keyFile;
};

}  // namespace VRDA::Infrastructure::SaveData
