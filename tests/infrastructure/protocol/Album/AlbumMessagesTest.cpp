/*
 * Pins the JSON text of the album messages: requests and replies that carry one id, and lists of
 * items with their dates. Golden rows pair a text with its message, plus the text written back
 * where that differs. An item has a fixed creation date and an optional finish date, and the
 * second test covers null entries, which fail the whole list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "infrastructure/protocol/Album/AlbumFormatters.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Album {
namespace {

using Platform::DateTime;
using Testing::ExpectGolden;
using Testing::Golden;

// The parts of each date differ from one another, so swapped parts would show, and single digits
// call for zero padding: 4, 5, 6 is written 04:05:06.
const DateTime CREATED(2019, 10, 31, 4, 5, 6);
const DateTime OPENED(2020, 1, 2, 3, 4, 5);

TEST(AlbumMessages, GoldenRequests) {
    ExpectGolden({
        Golden(R"({"card_id":1001})", AlbumCardFinishPostRequest{1001}),
        Golden(R"({"music_id":3})", AlbumMusicFinishPostRequest{3}),
        Golden(R"({"still_id":40})", AlbumStillFinishPostRequest{40}),
        Golden(R"({"voice_id":5001})", AlbumVoiceFinishPostRequest{5001}),
    });
}

TEST(AlbumMessages, GoldenReplies) {
    using Music = AlbumMusicListGetResponse::ActivateGetResponse;
    using Still = AlbumStillListGetResponse::ActivateGetResponse;
    using Voice = AlbumVoiceListGetResponse::ActivateGetResponse;
    // A finish date that is not set is written as null, not left out, even when the text read had
    // no such key. The list itself may be null or empty, and the two are kept apart.
    ExpectGolden({
        Golden(R"({"album_cards":[{"card_id":1001,"is_awaked":1,"create_at":"2019-10-31 04:05:06",)"
               R"("finish_at":null}]})",
               AlbumCardListGetResponse{std::vector<Row::EAlbumCardRow>{{1001, 1, CREATED, std::nullopt}}}),
        // A new item (finish_at null) and an opened one.
        Golden(
            R"({"activates":[{"music_id":3,"create_at":"2019-10-31 04:05:06","finish_at":null},)"
            R"({"music_id":4,"create_at":"2019-10-31 04:05:06","finish_at":"2020-01-02 03:04:05"}]})",
            AlbumMusicListGetResponse{std::vector<Music>{{3, CREATED, std::nullopt}, {4, CREATED, OPENED}}}),
        // No finish_at at all reads as null does.
        Golden(R"({"activates":[{"create_at":"2019-10-31 04:05:06","still_id":40}]})",
               AlbumStillListGetResponse{std::vector<Still>{{40, CREATED, std::nullopt}}},
               R"({"activates":[{"still_id":40,"create_at":"2019-10-31 04:05:06","finish_at":null}]})"),
        Golden(R"({"activates":[]})", AlbumVoiceListGetResponse{std::vector<Voice>{}}),
        Golden(R"({"activates":null})", AlbumVoiceListGetResponse{}),
        Golden(R"({"card_id":1001})", AlbumCardFinishPostResponse{1001}),
        Golden(R"({"music_id":3})", AlbumMusicFinishPostResponse{3}),
        Golden(R"({"still_id":40})", AlbumStillFinishPostResponse{40}),
        Golden(R"({"voice_id":5001})", AlbumVoiceFinishPostResponse{5001}),
    });
}

TEST(AlbumMessages, NullEntryFailsTheList) {
    // The list may be null but may not hold a null: one such entry throws and is neither dropped
    // nor read as zeros.
    EXPECT_THROW(JsonSerializer::Deserialize<AlbumMusicListGetResponse>(R"({"activates":[null]})"),
                 Platform::InvalidOperationException);
    EXPECT_THROW(JsonSerializer::Deserialize<AlbumCardListGetResponse>(R"({"album_cards":[null]})"),
                 Platform::InvalidOperationException);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Album
