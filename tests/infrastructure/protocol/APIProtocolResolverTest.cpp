/*
 * Checks which formatter a type gets and who owns it. APIProtocolResolver keeps one shared
 * formatter for a type, its helper makes new ones, and the default resolver of ResolverRegister
 * adds dates and integers and passes messages on. Equal pointers show sharing, dynamic_cast shows
 * the kind, and null means that the resolver has no formatter for the type. The last test drives
 * the shared formatters from several threads through JsonSerializer.
 */
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/ResolverRegister.h"
#include "infrastructure/protocol/Row/RowFormatters.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Networking::API::Resolvers {
namespace {

using Protocol::Row::EMissionProgressRow;
using Protocol::Row::RCardInfoRow;
using Protocol::Row::RewardRow;
namespace RowFormatters = Formatters::VRDA::Infrastructure::Networking::API::Protocol::Row;

// A type that no resolver knows, used alone and as a list element.
struct NotAMessage {
    int value = 0;
};

// The optional keeps a null list apart from an empty one.
template <class T>
using ListOf = std::optional<std::vector<T>>;

TEST(APIProtocolResolver, EachTypeKeepsOneFormatterOfItsOwnKind) {
    const auto& resolver = APIProtocolResolver::Instance();
    EXPECT_EQ(&resolver, &APIProtocolResolver::Instance());

    const auto* reward = resolver.GetFormatter<RewardRow>();
    // Two null answers would pass the equality below, so null is ruled out first.
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward, resolver.GetFormatter<RewardRow>());
    EXPECT_NE(dynamic_cast<const RowFormatters::RewardRowFormatter*>(reward), nullptr);
    EXPECT_NE(
        dynamic_cast<const RowFormatters::RCardInfoRowFormatter*>(resolver.GetFormatter<RCardInfoRow>()),
        nullptr);

    // A list type is itself an optional, yet it has to get the ListFormatter and not the
    // NullableFormatter that a single optional row gets.
    const auto* rewards = resolver.GetFormatter<ListOf<RewardRow>>();
    EXPECT_NE(dynamic_cast<const ListFormatter<RewardRow>*>(rewards), nullptr);
    EXPECT_EQ(rewards, resolver.GetFormatter<ListOf<RewardRow>>());
    // Lists of integers are answered here, although a lone integer is not.
    EXPECT_NE(dynamic_cast<const ListFormatter<std::int32_t>*>(resolver.GetFormatter<ListOf<std::int32_t>>()),
              nullptr);
    EXPECT_NE(dynamic_cast<const ListFormatter<std::int64_t>*>(resolver.GetFormatter<ListOf<std::int64_t>>()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<const NullableFormatter<RewardRow>*>(resolver.GetFormatter<std::optional<RewardRow>>()),
        nullptr);
}

TEST(APIProtocolResolver, AnswersNoneForTypesThatAreNotMessages) {
    const auto& resolver = APIProtocolResolver::Instance();
    // The second round repeats the same questions, so a null answer has to hold after it has been
    // given once.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(resolver.GetFormatter<std::int32_t>(), nullptr);
        EXPECT_EQ(resolver.GetFormatter<std::int64_t>(), nullptr);
        EXPECT_EQ(resolver.GetFormatter<Platform::DateTime>(), nullptr);
        EXPECT_EQ(resolver.GetFormatter<std::optional<Platform::DateTime>>(), nullptr);
        EXPECT_EQ(resolver.GetFormatter<std::optional<std::int32_t>>(), nullptr);
        EXPECT_EQ(resolver.GetFormatter<std::optional<std::string>>(), nullptr);
        EXPECT_EQ(resolver.GetFormatter<ListOf<std::string>>(), nullptr);
        EXPECT_EQ(resolver.GetFormatter<NotAMessage>(), nullptr);
        EXPECT_EQ(resolver.GetFormatter<ListOf<NotAMessage>>(), nullptr);
    }
}

TEST(APIProtocolResolver, TheHelperMakesAFreshFormatterOnEveryCall) {
    auto first = APIProtocolResolverGetFormatterHelper::GetFormatter<EMissionProgressRow>();
    auto second = APIProtocolResolverGetFormatterHelper::GetFormatter<EMissionProgressRow>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both formatters are still alive here, so different addresses prove two objects and not one
    // address used again.
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(first.get(), APIProtocolResolver::Instance().GetFormatter<EMissionProgressRow>());
    EXPECT_EQ(APIProtocolResolverGetFormatterHelper::GetFormatter<NotAMessage>(), nullptr);
}

TEST(APIProtocolResolver, TheDefaultResolverServesDatesAndIntegersItselfAndMessagesThroughTheRegistry) {
    // Registering again has to report success too, so a caller need not know whether it was done
    // before.
    EXPECT_TRUE(ResolverRegister::Register());
    EXPECT_TRUE(ResolverRegister::Register());
    const auto& resolver = ResolverRegister::DefaultResolver();
    EXPECT_EQ(&resolver, &ResolverRegister::DefaultResolver());
    // APIProtocolResolver answers null for this type, so the formatter must come from the default
    // resolver itself.
    EXPECT_NE(dynamic_cast<const DateTimeFormatter*>(resolver.GetFormatter<Platform::DateTime>()), nullptr);
    EXPECT_NE(dynamic_cast<const NullableDateTimeFormatter*>(
                  resolver.GetFormatter<std::optional<Platform::DateTime>>()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<const NullableInt32Formatter*>(resolver.GetFormatter<std::optional<std::int32_t>>()),
        nullptr);
    EXPECT_NE(
        dynamic_cast<const NullableInt64Formatter*>(resolver.GetFormatter<std::optional<std::int64_t>>()),
        nullptr);
    EXPECT_NE(dynamic_cast<const Int32Formatter*>(resolver.GetFormatter<std::int32_t>()), nullptr);
    EXPECT_NE(dynamic_cast<const Int64Formatter*>(resolver.GetFormatter<std::int64_t>()), nullptr);
    // The same address as the message resolver gives: the default resolver passes the request on
    // and builds no second formatter.
    EXPECT_EQ(resolver.GetFormatter<RewardRow>(), APIProtocolResolver::Instance().GetFormatter<RewardRow>());
}

TEST(APIProtocolResolver, FormattersServeConcurrentCallers) {
    std::vector<std::thread> threads;
    // One slot for each thread, sized before the threads start. No two threads write the same int,
    // so no lock is needed.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        // The index is captured by value because the loop changes it while the threads run; the
        // results are shared by reference.
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 200; ++i) {
                // Rows differ by thread and by round: thread 0 at i = 5 sends {1, 5, 10}. A mix-up
                // between callers would come back as a different row.
                RewardRow row{t + 1, i, i * 2};
                std::string json =
                    JsonSerializer::Serialize(ListOf<RewardRow>(std::vector<RewardRow>{row, row}));
                auto back = JsonSerializer::Deserialize<ListOf<RewardRow>>(json);
                // Checked from left to right: the list must be there and hold two rows before
                // at(1) is read.
                if (!back || back->size() != 2 || !(back->at(1) == row)) {
                    ++failures[static_cast<std::size_t>(t)];
                }
            }
        });
    }
    // Joining comes before the results are read, and a thread that is still joinable when
    // destroyed would end the process.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
