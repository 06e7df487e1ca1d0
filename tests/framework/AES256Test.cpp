#include <gtest/gtest.h>

#include <string>

#include "framework/Encrypt/AES256/AES256.h"
#include "framework/Encrypt/CryptographicException.h"
#include "platform/core/Exceptions.h"

namespace {

using KestroFramework::Encrypt::CryptographicException;
using KestroFramework::Encrypt::AES256::AES256;

struct KnownAnswer {
    const char* key;
    const char* vector;
    const char* plain;
    const char* cipher;
};

// Made once with libmcrypt's rijndael-256 in CBC mode over the PKCS #7-padded text: an implementation
// independent of ours. The keys cover the three lengths; the texts cover the empty text, a short one,
// exactly one block (a whole block of padding follows), several blocks and multi-byte UTF-8.
constexpr KnownAnswer KNOWN_ANSWERS[] = {
    {"k3y-of-thirty-two-bytes-for-test", "iv-of-exactly-thirty-two-bytes!!", "",
     "24N1d9de7++LiFhejBFhEMecRtuyo9YiV5GQXE5Zhqo="},
    {"k3y-of-thirty-two-bytes-for-test", "iv-of-exactly-thirty-two-bytes!!", "hello",
     "WFVTudKRVNp3LANfjj4iN6zA+Sj2XKFLWgF0Zuu1OsE="},
    {"k3y-of-thirty-two-bytes-for-test", "iv-of-exactly-thirty-two-bytes!!",
     "0123456789abcdef0123456789abcdef",
     "ooYRwtkddet42wqXAuvEwxB9aStzxRGTJCMomyawz6Y6hp1WQOigpfqGtu48orWuqOMIq0wQUgRbBktaS2NGGg=="},
    {"twenty-four-byte-key-abc", "iv-of-exactly-thirty-two-bytes!!",
     "The quick brown fox jumps over the lazy dog, twice over.",
     "HUkm76AH9ICZHPaguPTfGGIj2gQ/2IJoUHnmLZTFD98corqZgsTOznMCJ2nrzWrjl6yR1RY2TLxKLtgzFyJe/g=="},
    {"sixteen-byte-key", "iv-of-exactly-thirty-two-bytes!!", "日本語のテキスト",
     "LG6kzZjvxhFEhNRrqXOdF5B+MxTAgisdL52GUQmKiaE="},
    {"sixteen-byte-key", "iv-of-exactly-thirty-two-bytes!!", "a",
     "puuIW2uFzF46XC0FSho0k5oLwkwWXGX6u93rk04uosI="},
};

TEST(AES256Test, MatchesKnownAnswersBothWays) {
    for (const KnownAnswer& known : KNOWN_ANSWERS) {
        SCOPED_TRACE(std::string(known.key) + " / " + known.plain);
        const AES256 cipher(known.key, known.vector);
        EXPECT_EQ(cipher.Encrypt(known.plain), known.cipher);
        EXPECT_EQ(cipher.Decrypt(known.cipher), known.plain);
    }
}

TEST(AES256Test, EmptyTextIsOneBlockOfPadding) {
    const AES256 cipher("k3y-of-thirty-two-bytes-for-test", "iv-of-exactly-thirty-two-bytes!!");
    const std::string encrypted = cipher.Encrypt("");
    EXPECT_EQ(encrypted.size(), 44u);
    EXPECT_EQ(cipher.Decrypt(encrypted), "");
}

TEST(AES256Test, RefusesKeysAndVectorsOfTheWrongLength) {
    // A 16-byte vector is an AES block, not a block of this cipher.
    EXPECT_THROW(AES256("k3y-of-thirty-two-bytes-for-test", "sixteen-byte-iv!"), Platform::ArgumentException);
    EXPECT_THROW(AES256("k3y-of-thirty-two-bytes-for-test", ""), Platform::ArgumentException);
    EXPECT_THROW(AES256("twenty-byte-key-abcde", "iv-of-exactly-thirty-two-bytes!!"),
                 Platform::ArgumentException);
    // Lengths count UTF-8 bytes: eleven three-byte characters are 33 bytes.
    EXPECT_THROW(AES256("k3y-of-thirty-two-bytes-for-test", "ああああああああああア"),
                 Platform::ArgumentException);
}

TEST(AES256Test, RefusesCiphertextsItCannotHaveMade) {
    const AES256 cipher("k3y-of-thirty-two-bytes-for-test", "iv-of-exactly-thirty-two-bytes!!");
    EXPECT_THROW(cipher.Decrypt("not base64!"), Platform::FormatException);
    EXPECT_THROW(cipher.Decrypt("24N1d9de7++LiFhejBFhEMecRtuyo9YiV5GQXE5Zhq"), Platform::FormatException);
    EXPECT_THROW(cipher.Decrypt(""), CryptographicException);
    // Half a block.
    EXPECT_THROW(cipher.Decrypt("MDEyMzQ1Njc4OWFiY2RlZg=="), CryptographicException);
    // The right length under the wrong key: the padding does not check out.
    const AES256 other("another-key-of-thirty-two-bytes!", "iv-of-exactly-thirty-two-bytes!!");
    EXPECT_THROW(other.Decrypt("24N1d9de7++LiFhejBFhEMecRtuyo9YiV5GQXE5Zhqo="), CryptographicException);
}

}  // namespace
