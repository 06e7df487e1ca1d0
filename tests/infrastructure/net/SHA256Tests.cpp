#include "infrastructure/net/cryptography/SHA256.h"

#include <gtest/gtest.h>

#include <string>

namespace VRDA::Infrastructure::Cryptography {
namespace {

TEST(SHA256Test, EncryptoAnswersTheLowercaseHexDigestOfTheUtf8Bytes) {
    const struct {
        std::string value;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"名前", "7ec26292414bccefa35290004928d8cf8f5e19d2bfb8b0c0322ee9e8b2854349"},
        // A zero byte is part of the text, not its end.
        {std::string("a\0b", 3), "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SHA256::Encrypto(c.value), c.digest) << c.value;
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Cryptography
