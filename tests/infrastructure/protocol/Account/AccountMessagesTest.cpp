/*
 * Pins the JSON text of the account messages and the conversion of link records to transfer types.
 * A Golden row pairs a wire text with the message it stands for; a third argument gives the text
 * the message is written as when that differs from the one read. Missing keys and unknown keys are
 * accepted, while a null in place of a required record throws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "infrastructure/protocol/Account/AccountFormatters.h"
#include "infrastructure/protocol/Account/TransferLinkExt.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {
namespace {

using Testing::ExpectGolden;
using Testing::Golden;

using TakeOver = UserAccountLinkTakeOverPostResponse;

TEST(AccountMessages, GoldenRequests) {
    // Key spelling belongs to each message: login uses userId and authKey, while the link requests
    // use account_link_type. An unset string is written as null and an unset number as 0, so a
    // default take-over request still carries its four keys.
    ExpectGolden({
        Golden(R"({"platform":1})", UserCreatePostRequest{1}),
        Golden(R"({"userId":"u5er","authKey":"k3y"})", LoginPostRequest{"u5er", "k3y"}),
        Golden(R"({"userId":"u5er","authKey":null})", LoginPostRequest{"u5er", std::nullopt}),
        Golden(R"({"account_link_type":2,"token":"line-token"})",
               UserAccountLinkCheckGetRequest{2, "line-token"}),
        Golden(R"({"account_link_type":0,"token":"u5er@pa55"})",
               UserAccountLinkRegisterPostRequest{0, "u5er@pa55"}),
        Golden(R"({"force":1,"account_link_type":0,"token":"u5er@pa55","platform":1})",
               UserAccountLinkTakeOverPostRequest{1, 0, "u5er@pa55", 1}),
        Golden(R"({"force":0,"account_link_type":0,"token":null,"platform":0})",
               UserAccountLinkTakeOverPostRequest{}),
        Golden(R"({"account_link_type":1})", UserAccountLinkCancelPostRequest{1}),
    });
}

TEST(AccountMessages, GoldenReplies) {
    using Links = std::vector<UserAccountLinkRegisterPostResponse::LinksGetResponse>;
    // Keys are read by name and written in a fixed order: {"status":1,"account_link_type":2}
    // becomes {2, 1} and is written with the type first. A link without a status reads 0. A key in
    // the wrong form is skipped without an error, so "userId" leaves the take-over reply's user_id
    // null. A null list and an empty list stay apart.
    ExpectGolden({
        Golden(R"({"userId":"u5er","authKey":"k3y"})", UserCreatePostResponse{"u5er", "k3y"}),
        // Each formatter knows only its own form of the credential keys.
        Golden(R"({"user_id":"u5er","auth_key":"k3y"})", UserCreatePostResponse{},
               R"({"userId":null,"authKey":null})"),
        Golden(R"({"authorized":"ok"})", LoginPostResponse{"ok"}),
        Golden(R"({"links":[{"account_link_type":1,"status":1},{"account_link_type":2,"status":0}]})",
               UserAccountLinkGetResponse{
                   std::vector<UserAccountLinkGetResponse::LinksGetResponse>{{1, 1}, {2, 0}}}),
        Golden(R"({"links":null})", UserAccountLinkGetResponse{}),
        Golden(R"({"links":[{"status":1,"account_link_type":2},{"account_link_type":0}]})",
               UserAccountLinkRegisterPostResponse{Links{{2, 1}, {0, 0}}},
               R"({"links":[{"account_link_type":2,"status":1},{"account_link_type":0,"status":0}]})"),
        Golden(R"({"links":[]})",
               UserAccountLinkCancelPostResponse{
                   std::vector<UserAccountLinkCancelPostResponse::LinksGetResponse>{}}),
        Golden(R"({"others":{"user_name":"相手","total_exp":4200}})",
               UserAccountLinkCheckGetResponse{
                   UserAccountLinkCheckGetResponse::OthersGetResponse{"相手", 4200}}),
        Golden("{}", UserAccountLinkCheckGetResponse{}, R"({"others":null})"),
        Golden(R"({"account":{"user_name":"名前","total_exp":99,"crystal":{"free":10,"paid":5}},)"
               R"("user_id":"n3w","auth_key":"k3y"})",
               TakeOver{TakeOver::AccountPostResponse{"名前", 99, {10, 5}}, "n3w", "k3y"}),
        Golden(R"({"account":null,"user_id":"n3w","auth_key":"k3y"})", TakeOver{std::nullopt, "n3w", "k3y"}),
        Golden(R"({"auth_key":"k3y","userId":"wrong form"})", TakeOver{std::nullopt, std::nullopt, "k3y"},
               R"({"account":null,"user_id":null,"auth_key":"k3y"})"),
    });
}

// An account or others record may be null because it is held as an optional. The crystal inside an
// account, an entry of links and the whole body have no such state, so a null there must fail and
// not turn into zeros.
TEST(AccountMessages, NullWhereARecordIsRequiredFails) {
    EXPECT_THROW(JsonSerializer::Deserialize<TakeOver>(R"({"account":{"crystal":null}})"),
                 Platform::InvalidOperationException);
    EXPECT_THROW(JsonSerializer::Deserialize<UserAccountLinkGetResponse>(R"({"links":[null]})"),
                 Platform::InvalidOperationException);
    EXPECT_THROW(JsonSerializer::Deserialize<LoginPostResponse>("null"), Platform::InvalidOperationException);
}

TEST(AccountMessages, RegisteredLinksConvertToTransferTypes) {
    using Domain::Transfer::TransferType;
    using Link = UserAccountLinkRegisterPostResponse::LinksGetResponse;
    struct Case {
        Link link;
        TransferType type;
        bool linked;
    };
    // The types 0, 1 and 2 become User, Twitter and Line. Linked is true for status 1 alone: {1,
    // 2} gives Twitter with false, so a test for non-zero would be wrong.
    for (const Case& c :
         {Case{{2, 1}, TransferType::Line, true}, Case{{0, 0}, TransferType::User, false},
          Case{{1, 2}, TransferType::Twitter, false}, Case{{1, 1}, TransferType::Twitter, true}}) {
        auto [type, linked] = TransferLinkExt::Convert(c.link);
        EXPECT_EQ(type, c.type) << c.link.AccountLinkType;
        EXPECT_EQ(linked, c.linked) << c.link.Status;
    }
    // These sit on both sides of the known range 0 to 2. The status is a plain 1, which leaves the
    // type as the reason for the throw.
    for (std::int32_t type : {3, -1}) {
        EXPECT_THROW(TransferLinkExt::Convert(Link{type, 1}), Platform::InvalidOperationException) << type;
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
