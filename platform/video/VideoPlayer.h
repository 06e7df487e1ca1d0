#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/assets/VideoClip.h"
#include "platform/engine/Component.h"

namespace Platform::Video {

// Plays the picture of a video clip into a texture: a worker decodes it with libavformat and
// libavcodec and converts the frames to RGBA with libswscale, a few frames ahead; the player
// shows each frame when its time comes, paced by unscaled time, and calls the end callback
// once when the last frame has had its time. Audio tracks are ignored.
class VideoPlayer : public Engine::Component {
public:
    ~VideoPlayer() override;

    const std::shared_ptr<Assets::VideoClip>& Clip() const noexcept { return m_clip; }
    // Stops what played before.
    void SetClip(std::shared_ptr<Assets::VideoClip> clip);

    // Opens the clip and starts decoding; prepared once the first frame is ready.
    void Prepare();
    bool IsPrepared() const noexcept { return m_prepared; }
    // Prepares first when needed; the picture starts once prepared.
    void Play();
    void Stop();
    bool IsPlaying() const noexcept { return m_playRequested && !m_ended; }
    // Seconds of the frame shown.
    double Time() const noexcept { return m_time; }

    int Width() const noexcept { return m_width; }
    int Height() const noexcept { return m_height; }
    // The frame shown, RGBA; null before the first one.
    const std::shared_ptr<Assets::Texture2D>& Texture() const noexcept { return m_texture; }
    std::int64_t FramesShown() const noexcept { return m_framesShown; }

    std::function<void(VideoPlayer&)> loopPointReached;
    std::function<void(VideoPlayer&, const std::string&)> errorReceived;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Frame {
        double time = 0;
        std::vector<std::uint8_t> rgba;
    };
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<Frame> frames;
        bool finished = false;
        bool stop = false;
        std::string error;
        int width = 0;
        int height = 0;
        double frameDuration = 0;
    };
    static void Decode(std::shared_ptr<Assets::VideoClip> clip, std::shared_ptr<Shared> shared);
    void Halt();

    static constexpr std::size_t QUEUE_LIMIT = 8;

    std::shared_ptr<Assets::VideoClip> m_clip;
    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
    bool m_prepared = false;
    bool m_playRequested = false;
    bool m_ended = false;
    bool m_errorReported = false;
    double m_time = 0;
    double m_clock = 0;
    double m_lastFrameEnd = 0;
    int m_width = 0;
    int m_height = 0;
    std::int64_t m_framesShown = 0;
    std::shared_ptr<Assets::Texture2D> m_texture;
};

}  // namespace Platform::Video
