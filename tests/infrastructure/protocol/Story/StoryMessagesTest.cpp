/*
 * Pins down the JSON text of the story requests and replies. The golden tables pair a JSON text
 * with the message it stands for, and a third argument gives the full text of that message where
 * the first one leaves keys out. The other tests cover what a table cannot show: which formatter
 * the default resolver hands out for the finish reply, and that a null in place of a record makes
 * decoding throw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/ResolverRegister.h"
#include "infrastructure/protocol/Story/StoryFormatters.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Story {
namespace {

using Platform::DateTime;
using Testing::ExpectGolden;
using Testing::Golden;

using Finish = StroyFinishPostResponse;
using Opened = std::vector<Finish::StoryPostResponse>;

// The parts of READ all differ, and READ differs from CREATED, so a swap of month and day or of
// create_at and finish_at changes the text. In JSON they appear as "2019-10-31 04:05:06" and
// "2020-01-02 03:04:05".
const DateTime CREATED(2019, 10, 31, 4, 5, 6);
const DateTime READ(2020, 1, 2, 3, 4, 5);

// A bare key and value without outer braces: the text before it must end in a comma and a closing
// brace must follow. It is a plain char pointer, so the left side of a + has to be a std::string.
constexpr const char* NO_ACTIVATES = R"("activates":{"musics":null,"stills":null})";

TEST(StoryMessages, GoldenRequests) {
    using Choice = StoryFinishPostRequest::ChoicePostRequest;
    // A request without choices still sends the key with an empty list, neither null nor left out.
    ExpectGolden({
        Golden(
            R"({"story_id":10101,"choices":[{"group_index":1,"choice_index":2},{"group_index":3,"choice_index":1}]})",
            StoryFinishPostRequest{10101, std::vector<Choice>{{1, 2}, {3, 1}}}),
        Golden(R"({"story_id":10101,"choices":[]})", StoryFinishPostRequest{10101, std::vector<Choice>{}}),
    });
}

TEST(StoryMessages, GoldenReplies) {
    using Entry = StroyListGetResponse::ActivateGetResponse;
    using Activates = Finish::ActivatesPostResponse;
    // An empty list and an absent one are different values: [] pairs with an empty vector, null
    // with a default-constructed reply. In the full finish reply the three reward records have the
    // same shape, so the outer two carry different numbers (1, 6, 10 and 5, 40, 1) and the middle
    // one is null; a reward read into the wrong member would show.
    ExpectGolden({
        Golden(
            R"({"activates":[{"story_id":10101,"create_at":"2019-10-31 04:05:06","finish_at":null},)"
            R"({"story_id":10102,"create_at":"2019-10-31 04:05:06","finish_at":"2020-01-02 03:04:05"}]})",
            StroyListGetResponse{std::vector<Entry>{{10101, CREATED, std::nullopt}, {10102, CREATED, READ}}}),
        // No finish_at reads as null: the episode is new.
        Golden(R"({"activates":[{"story_id":10101,"create_at":"2019-10-31 04:05:06"}]})",
               StroyListGetResponse{std::vector<Entry>{{10101, CREATED, std::nullopt}}},
               R"({"activates":[{"story_id":10101,"create_at":"2019-10-31 04:05:06","finish_at":null}]})"),
        Golden(R"({"activates":[]})", StroyListGetResponse{std::vector<Entry>{}}),
        Golden(R"({"activates":null})", StroyListGetResponse{}),
        Golden(
            R"({"is_first_time":1,"story_chapter_reward":{"reward_type":1,"reward_id":6,"reward_quantity":10},)"
            R"("story_reward":null,"ending_reward":{"reward_type":5,"reward_id":40,"reward_quantity":1},)"
            R"("stories":[{"story_id":10102}],"activates":{"musics":[{"music_id":3,)"
            R"("create_at":"2019-10-31 04:05:06","finish_at":null}],"stills":[{"still_id":40,)"
            R"("create_at":"2019-10-31 04:05:06","finish_at":"2020-01-02 03:04:05"}]}})",
            Finish{1, Row::RewardRow{1, 6, 10}, std::nullopt, Row::RewardRow{5, 40, 1}, Opened{{10102}},
                   Activates{std::vector<Activates::Music>{{3, CREATED, std::nullopt}},
                             std::vector<Activates::Still>{{40, CREATED, READ}}}}),
        // Without the activates object: both of its lists absent.
        Golden(R"({"is_first_time":0,"story_chapter_reward":null,"story_reward":null,"ending_reward":null,)"
               R"("stories":[]})",
               Finish{0, std::nullopt, std::nullopt, std::nullopt, Opened{}, {}},
               std::string(R"({"is_first_time":0,"story_chapter_reward":null,"story_reward":null,)"
                           R"("ending_reward":null,"stories":[],)") +
                   NO_ACTIVATES + "}"),
    });
}

// The finish reply arrives after the server has recorded the finish and granted its rewards: a reply
// that leaves out the opened episodes opened none.
TEST(StoryMessages, FinishWithoutStoriesOpenedNone) {
    const std::string canonical =
        std::string(
            R"({"is_first_time":1,"story_chapter_reward":null,)"
            R"("story_reward":{"reward_type":4,"reward_id":2,"reward_quantity":1},"ending_reward":null,)"
            R"("stories":[],)") +
        NO_ACTIVATES + "}";
    // The two absences end differently in one message: stories left out or null becomes the empty
    // list, while an activates object left out keeps both of its lists null.
    const Finish expected{1, std::nullopt, Row::RewardRow{4, 2, 1}, std::nullopt, Opened{}, {}};
    ExpectGolden({
        Golden(R"({"is_first_time":1,"story_reward":{"reward_type":4,"reward_id":2,"reward_quantity":1}})",
               expected, canonical),
        Golden(R"({"is_first_time":1,"story_reward":{"reward_type":4,"reward_id":2,"reward_quantity":1},)"
               R"("stories":null})",
               expected, canonical),
    });
    // The cast gives null both when the resolver has no formatter for Finish and when it hands out
    // one of another type, so registering a different formatter fails here even if the texts above
    // still match.
    const auto& resolver = ResolverRegister::DefaultResolver();
    EXPECT_NE(dynamic_cast<const Formatters::VRDA::Infrastructure::Networking::API::Protocol::Story::
                               StroyFinishPostResponseFormatter*>(resolver.GetFormatter<Finish>()),
              nullptr);
}

// Leaving activates out is accepted, as the tables show, but an explicit null is not read as the
// same thing.
TEST(StoryMessages, NullActivatesObjectFailsTheFinishReply) {
    EXPECT_THROW(JsonSerializer::Deserialize<Finish>(R"({"is_first_time":1,"activates":null})"),
                 Platform::InvalidOperationException);
    // A null list of stories means none were opened, whereas a null element inside the list stands
    // where a record must be and fails the whole reply.
    EXPECT_THROW(JsonSerializer::Deserialize<Finish>(R"({"stories":[null]})"),
                 Platform::InvalidOperationException);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Story
