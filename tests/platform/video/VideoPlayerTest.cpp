/*
 * Encodes a short sample clip for each test and plays it through VideoPlayer on a headless engine,
 * once from a file and once from bytes in memory. The fixture's constructor writes the file, boots
 * the scene and attaches the player, so a test only has to set a clip. StepUntil then alternates
 * host frames with short sleeps, because decoding runs on another thread while the player's state
 * is read from the test's. The loopPointReached callback counts into ends, which the tests read to
 * see that a clip finished.
 */
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Time.h"
#include "platform/video/VideoPlayer.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/TempDirectory.h"

namespace Platform::Video::Testing {
namespace {

using VRDA::Tests::Support::HANG_GUARD;

// Encodes frames of a flat grey that brightens frame by frame, 64x48 at 10 frames a second,
// with libavcodec's own MPEG-4 encoder into a Matroska file.
void EncodeSample(const std::filesystem::path& path, int frames) {
    // The ASSERT macros return from a void function and cannot stand in a constructor, so the
    // encoding lives in this helper.
    AVFormatContext* format = nullptr;
    ASSERT_GE(avformat_alloc_output_context2(&format, nullptr, "matroska", path.c_str()), 0);
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    ASSERT_NE(encoder, nullptr);
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    codec->width = 64;
    codec->height = 48;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // Timestamps count tenths of a second: the frame with pts 4 is due at 0.4 s.
    codec->time_base = {1, 10};
    codec->framerate = {10, 1};
    // A group of one picture makes each frame a key frame, decodable without its predecessors.
    codec->gop_size = 1;
    // Such a container keeps the codec's headers in its own header instead of in the packets. The
    // flag has to be set before avcodec_open2, which produces those headers.
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    ASSERT_GE(avcodec_open2(codec, encoder, nullptr), 0);
    // Copied after the open, since only then does the context hold the headers the muxer needs.
    avcodec_parameters_from_context(stream->codecpar, codec);
    // Only a hint: avformat_write_header may choose another time base, which is why drain
    // rescales. In milliseconds, pts 4 becomes 400.
    stream->time_base = codec->time_base;
    ASSERT_GE(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), 0);
    ASSERT_GE(avformat_write_header(format, nullptr), 0);
    AVFrame* frame = av_frame_alloc();
    frame->format = codec->pix_fmt;
    frame->width = codec->width;
    frame->height = codec->height;
    // Sizes its planes from format, width and height, so these must be set first.
    av_frame_get_buffer(frame, 0);
    AVPacket* packet = av_packet_alloc();
    auto drain = [&] {
        // Ends both when the encoder wants another frame and when it is flushed empty.
        while (avcodec_receive_packet(codec, packet) == 0) {
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // Takes over the packet's data and leaves the packet blank, ready for the next
            // receive.
            av_interleaved_write_frame(format, packet);
        }
    };
    for (int i = 0; i < frames; ++i) {
        // The encoder may still hold the previous frame's buffer; this gives the frame its own
        // copy before the pixels are overwritten.
        av_frame_make_writable(frame);
        for (int plane = 0; plane < 3; ++plane) {
            // YUV420P halves the chroma planes both ways: 64x48 luma, 32x24 for each chroma plane.
            const int rows = plane == 0 ? 48 : 24;
            for (int y = 0; y < rows; ++y) {
                // Luma runs 60, 90, 120, 150, 180 for five frames, and chroma 128 is neutral,
                // hence grey. More than seven frames would wrap: i = 7 gives 270, stored as 14.
                // Rows are reached through linesize because they may be padded.
                std::memset(frame->data[plane] + y * frame->linesize[plane], plane == 0 ? 60 + 30 * i : 128,
                            static_cast<std::size_t>(plane == 0 ? 64 : 32));
            }
        }
        frame->pts = i;
        avcodec_send_frame(codec, frame);
        drain();
    }
    // A null frame tells the encoder that input is over, so the drain below gets whatever it still
    // held back.
    avcodec_send_frame(codec, nullptr);
    drain();
    // Needs the file still open, and the closing below needs format, so the context is freed last.
    av_write_trailer(format);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avio_closep(&format->pb);
    avformat_free_context(format);
}

class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayerTest() {
        EncodeSample(folder / "logo.mkv", 5);
        host.BootEmptyScene();
        player = &Engine::GameObject::Create("Logo")->AddComponent<VideoPlayer>();
        player->loopPointReached = [this](VideoPlayer&) { ++ends; };
    }

    // Frames until predicate holds, letting the decoder's thread run between them.
    // The sample's five frames played to the last. A frame the worker decodes after its time has
    // come (a loaded machine's) is passed over for the next one, as a player keeping time must, so
    // the count shown is at most five.
    void ExpectTheWholeClipShown() const {
        // The fifth frame starts at 4 x 0.1 s, and the clock is expected to rest there and not at
        // the clip's 0.5 s.
        EXPECT_NEAR(player->Time(), 0.4, 1e-6);
        EXPECT_GE(player->FramesShown(), 1);
        EXPECT_LE(player->FramesShown(), 5);
    }

    // Takes no step if predicate already holds. The check after the loop also accepts a result
    // that came with the last step before the deadline.
    void StepUntil(const std::function<bool()>& predicate) {
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        while (!predicate() && std::chrono::steady_clock::now() < deadline) {
            host.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(predicate());
    }

    // Members are destroyed in reverse, so the file and the counter that the callback writes to
    // outlive the host and its player.
    VRDA::Tests::Support::TempDirectory folder;
    int ends = 0;
    Engine::HeadlessHost host;
    VideoPlayer* player = nullptr;
};

TEST_F(VideoPlayerTest, DecodesFramesToRgbaOfTheirSizeAndEndsOnce) {
    player->SetClip(std::make_shared<Assets::VideoClip>("logo", folder / "logo.mkv", 0.5));
    player->Prepare();
    // Preparing must yield the size without starting playback.
    StepUntil([&] { return player->IsPrepared(); });
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Width(), 64);
    EXPECT_EQ(player->Height(), 48);

    player->Play();
    host.Step();
    EXPECT_TRUE(player->IsPlaying());
    ASSERT_NE(player->Texture(), nullptr);
    EXPECT_EQ(player->Texture()->Pixels().size(), 64u * 48 * 4);
    const std::uint32_t first = player->Texture()->GetPixelRGBA(10, 10);

    Engine::Time::SetTimeScale(0);  // paced by unscaled time: a paused game still plays its logo
    StepUntil([&] { return !player->IsPlaying(); });
    EXPECT_EQ(ends, 1);
    ExpectTheWholeClipShown();
    // The picture is grey, so one channel is enough to tell a later, brighter frame from the
    // first.
    EXPECT_GT(player->Texture()->GetPixelRGBA(10, 10) >> 24, first >> 24);  // brighter red channel
    // Ten further frames would show an end that is raised again.
    host.Step(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, PlaysAClipHeldInMemoryAndReportsOneThatIsNoVideo) {
    std::ifstream in(folder / "logo.mkv", std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    player->SetClip(std::make_shared<Assets::VideoClip>("logo", std::move(bytes), 0.5));
    // No Prepare before it: Play alone has to get the clip ready.
    player->Play();
    StepUntil([&] { return ends == 1; });
    ExpectTheWholeClipShown();

    std::string error;
    player->errorReceived = [&](VideoPlayer&, const std::string& e) { error = e; };
    // A hundred equal bytes form no container, so opening must fail. As a good clip was played
    // just before, the checks below also show that its prepared state is gone.
    player->SetClip(std::make_shared<Assets::VideoClip>("junk", std::vector<std::uint8_t>(100, 7), 1));
    player->Play();
    StepUntil([&] { return !error.empty(); });
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace Platform::Video::Testing
