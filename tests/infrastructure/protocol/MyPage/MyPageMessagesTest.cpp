/*
 * Checks the wire form of the home page messages by pairing JSON bodies with the records they
 * stand for. A row of two arguments uses one text for both directions; a third argument gives the
 * text written when it differs from the text read. One sample character, kept as text and as a
 * record, is shared by the home and voice replies. A second test covers null entries inside lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/MyPage/MyPageFormatters.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::MyPage {
namespace {

using Platform::DateTime;
using Testing::ExpectGolden;
using Testing::Golden;

using Voice = CharacterGetResponse::VoiceGetResponse;
using Notice = MyPageGetResponse::NoticeDialogGetResponse;
using Badge = MyPageGetResponse::BadgeGetResponse;
using News = MyPageNewsGetResponse::NewsGetResponse;

// Must describe the same character as CHARACTER below, key for key, because the two are compared
// with each other.
constexpr const char* CHARACTER_JSON =
    R"({"fighter_id":101,"total_favorite_points":350,"card_id":1001,"card_graphic":1,)"
    R"("voices":[{"voice_id":5001},{"voice_id":5002}]})";
const CharacterGetResponse CHARACTER{101, 350, 1001, 1, std::vector<Voice>{{5001}, {5002}}};

// An absent list and an empty one stay distinct: a missing "characters" is written back as null,
// while "voices":[] stays []. A missing number reads as 0.
TEST(MyPageMessages, GoldenBodies) {
    ExpectGolden({
        Golden(R"({"dialog":3})", MyPageConfirmedPostRequest{3}),
        Golden(R"({"dialog":3})", MyPageConfirmedPostResponse{3}),
        Golden("{}", MyPageConfirmedPostResponse{}, R"({"dialog":0})"),
        Golden(
            std::string(R"({"characters":[)") + CHARACTER_JSON +
                R"(],"notice_dialogs":[{"dialog":3,"require_check":1,"last_checked_at":null},)"
                R"({"dialog":2,"require_check":0,"last_checked_at":"2019-10-31 04:05:06"}],"is_beginner":1,)"
                R"("badges":[{"menu":1,"count":2},{"menu":5,"count":0}]})",
            MyPageGetResponse{
                std::vector<CharacterGetResponse>{CHARACTER},
                std::vector<Notice>{{3, 1, std::nullopt}, {2, 0, DateTime(2019, 10, 31, 4, 5, 6)}}, 1,
                std::vector<Badge>{{1, 2}, {5, 0}}}),
        Golden(R"({"is_beginner":0})", MyPageGetResponse{},
               R"({"characters":null,"notice_dialogs":null,"is_beginner":0,"badges":null})"),
        Golden(std::string(R"({"characters":[)") + CHARACTER_JSON + "]}",
               MyPageVoiceGetResponse{std::vector<CharacterGetResponse>{CHARACTER}}),
        Golden(R"({"fighter_id":101,"total_favorite_points":0,"card_id":0,"card_graphic":0,"voices":[]})",
               CharacterGetResponse{101, 0, 0, 0, std::vector<Voice>{}}),
        // News ids go beyond 32 bits.
        Golden(R"({"news_list":[{"id":5000000000,"sort_num":2,"type":1,"url":"https://news.example/1"},)"
               R"({"id":7,"sort_num":1,"type":0,"url":null}]})",
               MyPageNewsGetResponse{std::vector<News>{{5'000'000'000LL, 2, 1, "https://news.example/1"},
                                                       {7, 1, 0, std::nullopt}}}),
    });
}

TEST(MyPageMessages, NullEntryFailsTheHomeReply) {
    // Null is accepted for a whole list but not for an entry in it. The last body puts the null
    // one level deeper, in a character's voices.
    for (const char* body : {R"({"characters":[null]})", R"({"notice_dialogs":[null]})",
                             R"({"badges":[null]})", R"({"characters":[{"voices":[null]}]})"}) {
        // The body is streamed so that a failure tells which pass of the loop it came from.
        EXPECT_THROW(JsonSerializer::Deserialize<MyPageGetResponse>(body),
                     Platform::InvalidOperationException)
            << body;
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::MyPage
