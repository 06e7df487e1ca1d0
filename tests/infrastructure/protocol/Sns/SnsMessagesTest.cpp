/*
 * Pins the JSON of the chat messages: the speak request and the index, list and speak replies. The
 * request times its entries in seconds, while the replies give each entry a date. The three
 * replies share one history text but declare separate entry types, so a change to the entry keys
 * has to be made in each of them. The last test shows that the exception for a null list entry
 * depends on whether the list holds records or numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/Sns/SnsFormatters.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/json/ParseException.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Sns {
namespace {

using Platform::DateTime;
using Testing::ExpectGolden;
using Testing::Golden;

// Three seconds before ANSWERED, so the two history entries differ in their dates as well as in
// their ids.
const DateTime SENT(2019, 10, 31, 4, 5, 6);
const DateTime ANSWERED(2019, 10, 31, 4, 5, 9);

TEST(SnsMessages, GoldenSpeakRequest) {
    using Entry = SnsSpeakPostRequest::SnsHistoriesGetRequest;
    // The entries of speaker type 1 fill the stamp id and leave the response id at 0; those of
    // type 2 do the opposite. The unused id is still written as 0, and response_seconds runs from
    // 0 to 3 in list order.
    ExpectGolden({
        // The player's stamp, then three replies one second apart.
        Golden(
            R"({"fighter_id":101,"sns_histories":[)"
            R"({"sns_speaker_type":1,"sns_stamp_id":7,"sns_fighter_response_id":0,"response_seconds":0},)"
            R"({"sns_speaker_type":2,"sns_stamp_id":0,"sns_fighter_response_id":31,"response_seconds":1},)"
            R"({"sns_speaker_type":2,"sns_stamp_id":0,"sns_fighter_response_id":32,"response_seconds":2},)"
            R"({"sns_speaker_type":2,"sns_stamp_id":0,"sns_fighter_response_id":33,"response_seconds":3}]})",
            SnsSpeakPostRequest{
                101, std::vector<Entry>{{1, 7, 0, 0}, {2, 0, 31, 1}, {2, 0, 32, 2}, {2, 0, 33, 3}}}),
    });
}

TEST(SnsMessages, GoldenReplies) {
    // Includes the square brackets, so it goes directly after a key. The tables start each
    // concatenation with a std::string because + does not join two character pointers.
    constexpr const char* ENTRIES =
        R"([{"sns_speaker_type":1,"sns_stamp_id":7,"sns_fighter_response_id":0,"create_at":"2019-10-31 04:05:06"},)"
        R"({"sns_speaker_type":2,"sns_stamp_id":0,"sns_fighter_response_id":31,"create_at":"2019-10-31 04:05:09"}])";
    // An index reply with no data has null lists, whereas a fighter without history has an empty
    // one, and the two forms are kept apart in both directions. The index names a favorite fighter
    // and a list of fighter ids; the list and speak replies carry one fighter_id and share the
    // same body.
    ExpectGolden({
        Golden(std::string(R"({"favorite_fighter_id":101,"fighter_ids":[101,102,120],"sns_histories":)") +
                   ENTRIES + "}",
               SnsIndexGetResponse{101, std::vector<std::int32_t>{101, 102, 120},
                                   std::vector<SnsIndexGetResponse::SnsHistoriesGetRequest>{
                                       {1, 7, 0, SENT}, {2, 0, 31, ANSWERED}}}),
        Golden(R"({"favorite_fighter_id":0,"fighter_ids":null,"sns_histories":null})", SnsIndexGetResponse{}),
        Golden(std::string(R"({"fighter_id":101,"sns_histories":)") + ENTRIES + "}",
               SnsListGetResponse{
                   101, std::vector<SnsListGetResponse::SnsHistoriesGetRequest>{{1, 7, 0, SENT},
                                                                                {2, 0, 31, ANSWERED}}}),
        Golden(R"({"fighter_id":101,"sns_histories":[]})",
               SnsListGetResponse{101, std::vector<SnsListGetResponse::SnsHistoriesGetRequest>{}}),
        Golden(std::string(R"({"fighter_id":101,"sns_histories":)") + ENTRIES + "}",
               SnsSpeakPostResponse{
                   101, std::vector<SnsSpeakPostResponse::SnsHistoriesGetRequest>{{1, 7, 0, SENT},
                                                                                  {2, 0, 31, ANSWERED}}}),
    });
}

TEST(SnsMessages, NullEntryFailsTheReply) {
    // The entry has to be an object, so null counts as a missing record.
    EXPECT_THROW(JsonSerializer::Deserialize<SnsSpeakPostResponse>(R"({"sns_histories":[null]})"),
                 Platform::InvalidOperationException);
    // The entries are plain 32-bit integers, so null is a value of the wrong kind and the parser
    // itself rejects it. Code that handles bad replies has to expect both exception types.
    EXPECT_THROW(JsonSerializer::Deserialize<SnsIndexGetResponse>(R"({"fighter_ids":[null]})"),
                 Platform::Json::ParseException);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Sns
