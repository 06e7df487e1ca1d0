#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/protocol/JsonSerializer.h"

namespace VRDA::Infrastructure::Networking::Testing {

// One golden body of a message: the text is decoded into the record, compared with the record
// expected, and encoded again. A body in the canonical form (compact, every key, declaration order)
// must come back byte for byte; one in another form (keys left out, out of order, unknown keys)
// names the canonical text of what it decodes to.
struct GoldenWire {
    std::string json;
    std::function<void(const std::string&)> check;
};

template <class T>
GoldenWire Golden(std::string json, T expected, std::string canonical) {
    return {std::move(json),
            [expected = std::move(expected), canonical = std::move(canonical)](const std::string& text) {
                T decoded = JsonSerializer::Deserialize<T>(text);
                EXPECT_TRUE(decoded == expected) << "decoded differs from the record expected";
                EXPECT_EQ(JsonSerializer::Serialize(decoded), canonical);
            }};
}

template <class T>
GoldenWire Golden(std::string json, T expected) {
    std::string canonical = json;
    return Golden(std::move(json), std::move(expected), std::move(canonical));
}

inline void ExpectGolden(const std::vector<GoldenWire>& table) {
    for (const GoldenWire& body : table) {
        SCOPED_TRACE(body.json);
        body.check(body.json);
    }
}

}  // namespace VRDA::Infrastructure::Networking::Testing
