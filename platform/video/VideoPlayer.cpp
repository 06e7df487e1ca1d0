#include "platform/video/VideoPlayer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstring>

#include "platform/core/Log.h"
#include "platform/engine/Time.h"

namespace Platform::Video {

namespace {

// Reads a clip held in memory through libavformat's I/O callbacks.
struct MemoryInput {
    const std::vector<std::uint8_t>* bytes = nullptr;
    std::int64_t position = 0;

    static int Read(void* opaque, std::uint8_t* buffer, int size) {
        auto& self = *static_cast<MemoryInput*>(opaque);
        const auto left = static_cast<std::int64_t>(self.bytes->size()) - self.position;
        if (left <= 0)
            return AVERROR_EOF;
        const int count = static_cast<int>(std::min<std::int64_t>(left, size));
        std::memcpy(buffer, self.bytes->data() + self.position, static_cast<std::size_t>(count));
        self.position += count;
        return count;
    }
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto& self = *static_cast<MemoryInput*>(opaque);
        const auto size = static_cast<std::int64_t>(self.bytes->size());
        if (whence == AVSEEK_SIZE)
            return size;
        const std::int64_t base = (whence & 3) == SEEK_CUR   ? self.position
                                  : (whence & 3) == SEEK_END ? size
                                                             : 0;
        const std::int64_t target = base + offset;
        if (target < 0 || target > size)
            return -1;
        self.position = target;
        return target;
    }
};

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

VideoPlayer::~VideoPlayer() {
    Halt();
}

void VideoPlayer::SetClip(std::shared_ptr<Assets::VideoClip> clip) {
    Stop();
    m_clip = std::move(clip);
}

void VideoPlayer::Prepare() {
    if (m_shared || !m_clip)
        return;
    m_shared = std::make_shared<Shared>();
    m_prepared = false;
    m_ended = false;
    m_errorReported = false;
    m_time = 0;
    m_clock = 0;
    m_lastFrameEnd = 0;
    m_worker = std::thread(&VideoPlayer::Decode, m_clip, m_shared);
}

void VideoPlayer::Play() {
    if (!m_clip)
        return;
    Prepare();
    m_playRequested = true;
}

void VideoPlayer::Halt() {
    if (m_shared) {
        {
            std::lock_guard lock(m_shared->mutex);
            m_shared->stop = true;
        }
        m_shared->changed.notify_all();
    }
    if (m_worker.joinable())
        m_worker.join();
    m_shared.reset();
}

void VideoPlayer::Stop() {
    Halt();
    m_prepared = false;
    m_playRequested = false;
    m_ended = false;
    m_time = 0;
}

void VideoPlayer::OnDestroy() {
    Halt();
}

void VideoPlayer::Update() {
    if (!m_shared)
        return;
    std::unique_lock lock(m_shared->mutex);
    if (!m_shared->error.empty() && !m_errorReported) {
        m_errorReported = true;
        const std::string error = m_shared->error;
        lock.unlock();
        Log::Warning("Cannot play the video " + m_clip->Name() + ": " + error);
        m_ended = true;
        if (errorReceived)
            errorReceived(*this, error);
        return;
    }
    if (!m_prepared && (!m_shared->frames.empty() || m_shared->finished)) {
        m_prepared = !m_shared->frames.empty();
        m_width = m_shared->width;
        m_height = m_shared->height;
    }
    if (!m_prepared || !m_playRequested || m_ended)
        return;

    // The first frame shows in the frame that starts playing; later ones when their time comes.
    if (m_framesShown > 0)
        m_clock += Engine::Time::UnscaledDeltaTime();
    Frame* due = nullptr;
    Frame latest;
    while (!m_shared->frames.empty() && m_shared->frames.front().time <= m_clock + 1e-9) {
        latest = std::move(m_shared->frames.front());
        m_shared->frames.pop_front();
        due = &latest;
    }
    const bool drained = m_shared->finished && m_shared->frames.empty();
    const double frameDuration = m_shared->frameDuration;
    lock.unlock();
    m_shared->changed.notify_all();

    if (due) {
        if (!m_texture || m_texture->Width() != m_width || m_texture->Height() != m_height) {
            m_texture =
                std::make_shared<Assets::Texture2D>(m_width, m_height, std::move(due->rgba), m_clip->Name());
        } else {
            m_texture->SetPixels(std::move(due->rgba));
        }
        m_time = due->time;
        m_lastFrameEnd = due->time + frameDuration;
        ++m_framesShown;
    }
    if (drained && m_clock >= m_lastFrameEnd - 1e-9) {
        m_ended = true;
        if (loopPointReached)
            loopPointReached(*this);
    }
}

void VideoPlayer::Decode(std::shared_ptr<Assets::VideoClip> clip, std::shared_ptr<Shared> shared) {
    auto fail = [&](const std::string& error) {
        std::lock_guard lock(shared->mutex);
        shared->error = error;
        shared->finished = true;
    };
    AVFormatContext* format = avformat_alloc_context();
    MemoryInput memory{&clip->EncodedBytes(), 0};
    AVIOContext* io = nullptr;
    std::string source;
    if (clip->File()) {
        source = clip->File()->string();
    } else {
        auto* buffer = static_cast<unsigned char*>(av_malloc(64 * 1024));
        io = avio_alloc_context(buffer, 64 * 1024, 0, &memory, &MemoryInput::Read, nullptr,
                                &MemoryInput::Seek);
        format->pb = io;
    }
    int result = avformat_open_input(&format, clip->File() ? source.c_str() : nullptr, nullptr, nullptr);
    if (result < 0) {
        fail("cannot open it: " + AvError(result));
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        return;
    }
    AVCodecContext* codec = nullptr;
    SwsContext* scale = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    [&] {
        if ((result = avformat_find_stream_info(format, nullptr)) < 0)
            return fail("no stream information: " + AvError(result));
        const AVCodec* decoder = nullptr;
        const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder)
            return fail("no video stream");
        AVStream* video = format->streams[stream];
        codec = avcodec_alloc_context3(decoder);
        avcodec_parameters_to_context(codec, video->codecpar);
        if ((result = avcodec_open2(codec, decoder, nullptr)) < 0)
            return fail("cannot open the decoder: " + AvError(result));
        const double timeBase = av_q2d(video->time_base);
        const AVRational rate = av_guess_frame_rate(format, video, nullptr);
        {
            std::lock_guard lock(shared->mutex);
            shared->width = codec->width;
            shared->height = codec->height;
            shared->frameDuration = rate.num > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
        }
        scale = sws_getContext(codec->width, codec->height, codec->pix_fmt, codec->width, codec->height,
                               AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scale)
            return fail("cannot convert its pictures");
        auto emit = [&]() -> bool {
            while (avcodec_receive_frame(codec, frame) == 0) {
                Frame out;
                const std::int64_t pts =
                    frame->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : frame->best_effort_timestamp;
                out.time =
                    static_cast<double>(pts - (video->start_time == AV_NOPTS_VALUE ? 0 : video->start_time)) *
                    timeBase;
                out.rgba.resize(static_cast<std::size_t>(codec->width) *
                                static_cast<std::size_t>(codec->height) * 4);
                std::uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
                int strides[4] = {codec->width * 4, 0, 0, 0};
                sws_scale(scale, frame->data, frame->linesize, 0, codec->height, planes, strides);
                std::unique_lock lock(shared->mutex);
                shared->changed.wait(lock,
                                     [&] { return shared->stop || shared->frames.size() < QUEUE_LIMIT; });
                if (shared->stop)
                    return false;
                shared->frames.push_back(std::move(out));
            }
            return true;
        };
        while (av_read_frame(format, packet) >= 0) {
            const bool ours = packet->stream_index == stream;
            if (ours)
                avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
            if (ours && !emit())
                return;
        }
        avcodec_send_packet(codec, nullptr);
        emit();
    }();
    {
        std::lock_guard lock(shared->mutex);
        shared->finished = true;
    }
    sws_freeContext(scale);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    if (io) {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
}

}  // namespace Platform::Video
