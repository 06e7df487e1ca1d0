/*
 * Checks the keyed RIPEMD-160 digest against published vectors, and the form of its output when
 * key and text are empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/Encrypt/RIPEMD/RIPEMD.h"

namespace {

using KestroFramework::Encrypt::RIPEMD::RIPEMD;

// The HMAC-RIPEMD-160 cases of RFC 2286 (short, textual, longer-than-a-block keys).
TEST(RIPEMDTest, MatchesTheRfcCases) {
    struct Case {
        std::string key;
        std::string data;
        const char* mac;
    };
    // Eighty bytes exceed the 64-byte block, so HMAC has to hash this key before using it. Shorter
    // keys never take that branch.
    const std::string longKey(80, '\xaa');
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There", "24cb4bd67d20fc1a5d2ed7732dcc39377f0a5668"},
        {"Jefe", "what do ya want for nothing?", "dda6c0213a485a9e24f4742064a7f033b43c4069"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'), "b0b105360de759960ab4f35298e116e295d8e7c1"},
        {longKey, "Test Using Larger Than Block-Size Key - Hash Key First",
         "6466ca07ac5eac29e1bd523e5ada7605b791fd8b"},
        {longKey, "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
         "69ea60798d71616cce5fd0871e23754cd75d5a0a"},
    };
    for (const Case& c : cases) {
        // The text comes first and the key second; swapping them would still compile, since both
        // are strings.
        EXPECT_EQ(RIPEMD::RIPEMD160(c.data, c.key), c.mac) << c.data;
    }
}

TEST(RIPEMDTest, EmptyKeyAndTextStillGiveFortyHexDigits) {
    const std::string mac = RIPEMD::RIPEMD160("", "");
    // 160 bits at four bits per hexadecimal digit make 40 digits, leading zeros included.
    EXPECT_EQ(mac.size(), 40u);
    EXPECT_EQ(mac.find_first_not_of("0123456789abcdef"), std::string::npos);
}

}  // namespace
