/*
 * Supplies tests with sound and image bytes, a package file built from them, time that moves only
 * on request, and scripted answers in place of a real asset service. Bytes go through Put into a
 * source folder, and Pack turns that folder into the package that the resources code is pointed
 * at. Frames moves a stepped clock and the host together, while StepUntil runs frames against real
 * time for work that ends on another thread. The fake facade looks up a script by id, counts the
 * call, and then answers at once or keeps the answer until ReleaseAll.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "infrastructure/api/IAssetApi.h"
#include "platform/assets/PackageBuilder.h"
#include "platform/assets/Resources.h"
#include "platform/async/Task.h"
#include "platform/core/Clock.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/TempDirectory.h"
#include "ui/api/IApiErrorPolicy.h"

// Shared by the asset loader and sound suites: tones, a built-in resources package of the test's
// own, a clock the audio follows frame by frame, and a scripted asset facade.
namespace VRDA::UI::Project::Testing {

// A mono 16-bit WAV at 8 kHz; the pitch tells tones apart.
inline std::vector<std::uint8_t> Tone(double seconds, int period = 40) {
    // Every size below follows from this rate: half a second gives 4000 samples, so 8000 bytes of
    // sound data.
    const std::uint32_t rate = 8000;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::uint8_t> wav;
    // Appends the lowest byte first, as RIFF requires, whatever the byte order of the machine:
    // 8000 (0x1F40) in four bytes becomes 40 1F 00 00.
    auto le = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    // The RIFF length leaves out its own first 8 bytes, so it is the other 36 header bytes plus
    // two bytes per sample.
    le(36 + samples * 2, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // The format block is 16 bytes long: PCM (1), one channel, the sample rate, bytes per second,
    // bytes per sample frame, bits per sample. The order and widths are fixed by the format, so a
    // changed width shifts everything after it.
    le(16, 4);
    le(1, 2);
    le(1, 2);
    le(rate, 4);
    le(rate * 2, 4);
    le(2, 2);
    le(16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    le(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // A square wave: with period 40 it holds -6000 for 20 samples and then 6000 for 20, which
        // is 200 Hz at this rate. The period must be at least 2, since period / 2 is a divisor,
        // and an odd one acts as the even number below it. The cast keeps the two's complement
        // bits of the negative level.
        le(static_cast<std::uint16_t>((i / (period / 2)) % 2 ? 6000 : -6000), 2);
    }
    return wav;
}

// A 2x2 24-bit BMP picture.
inline std::vector<std::uint8_t> Picture() {
    std::vector<std::uint8_t> bmp;
    auto le = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            bmp.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    bmp.insert(bmp.end(), {'B', 'M'});
    // 70 bytes in all: a 14-byte file header, a 40-byte info header and 16 bytes of pixels. The
    // pixels therefore start at offset 54, the value written two lines down.
    le(70, 4);
    le(0, 4);
    le(54, 4);
    le(40, 4);
    le(2, 4);
    le(2, 4);
    le(1, 2);
    le(24, 2);
    le(0, 4);
    // A row of two pixels takes 6 bytes and is padded to a multiple of four, so 8 bytes a row and
    // 16 for both.
    le(16, 4);
    for (int i = 0; i < 4; ++i) {
        le(0, 4);
    }
    // The headers written so far take 54 bytes; growing to 70 adds the 16 pixel bytes, all 0x80,
    // which makes every pixel the same mid grey.
    bmp.resize(70, 0x80);
    return bmp;
}

// The built-in resources of a test: files put by path (with extension), packed and installed on
// Pack(); the shipped resources come back when the kit goes.
class BuiltInResources {
public:
    // The body runs before m_dir is destroyed, so the resources code stops pointing at the package
    // before the directory object goes.
    ~BuiltInResources() { Platform::Assets::Resources::SetPackagePathForTesting(std::nullopt); }

    void Put(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        const auto file = m_dir / "source" / path;
        // An output stream creates no folders, so a path such as "a/b.txt" needs its parent made
        // first.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // Pack can read the whole file. Putting the same path again replaces the earlier content.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Put(const std::string& path, const std::string& text) {
        Put(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // Call it after the last Put: files put later only reach the source folder and need another
    // Pack.
    void Pack() {
        // With no Put before it the source folder would not exist, so an empty one is made for the
        // packer.
        std::filesystem::create_directories(m_dir / "source");
        Platform::Assets::PackFolder(m_dir / "source", "resources", m_dir / "resources.vpk");
        Platform::Assets::Resources::SetPackagePathForTesting(m_dir / "resources.vpk");
    }

private:
    Tests::Support::TempDirectory m_dir;
};

// Monotonic time the audio sources follow; Frames advances it with the frame loop.
class SteppedClock : public Platform::Clock {
public:
    Platform::DateTime UtcNow() const override {
        // Wall time is the same tick count plus a fixed offset, so both readings always move by
        // the same amount.
        return Platform::DateTime(ticks + 630822816000000000LL, Platform::DateTimeKind::Utc);
    }
    std::int64_t MonotonicTicks() const override { return ticks; }
    // One second is 10,000,000 ticks, so a tick is 100 ns. The part below one tick is dropped on
    // each call: a thirtieth of a second adds 333,333.
    void Advance(double seconds) { ticks += static_cast<std::int64_t>(seconds * 10'000'000); }
    std::int64_t ticks = 1'000'000'000;
};

// The clock moves before the step, so code run by that frame already reads the frame's new time. A
// count of zero or less does nothing.
inline void Frames(Platform::Engine::HeadlessHost& host, SteppedClock& clock, int count) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(host.FrameSeconds());
        host.Step();
    }
}

// Steps frames until done holds, pausing a little so that a worker's read can land; false once the
// guard against a hang has passed.
template <class Done>
bool StepUntil(Platform::Engine::HeadlessHost& host, Done done) {
    // The limit is in real time, because a stepped clock stands still here: this function advances
    // none.
    const auto deadline = std::chrono::steady_clock::now() + Tests::Support::HANG_GUARD;
    // The condition is tested before the deadline, so one that already holds costs no frame, and
    // one met during the last sleep still counts as success.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        host.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// An asset facade whose answers the test sets per id. Unset ids answer no response; a held id
// answers when Release is called; calls are counted per id.
class FakeAssetApi final : public Infrastructure::Api::IAssetApi {
public:
    using Sprite = Platform::Assets::Sprite;
    using AudioClip = Platform::Assets::AudioClip;
    using TextAsset = Platform::Assets::TextAsset;
    using TemplateReference = Platform::Assets::TemplateReference;

    // What one id answers. The asset is stored without its type, so the type letter is the only
    // record of what it may be cast back to; it matters for Kind::Asset alone. A held flag has no
    // effect together with Throw.
    struct Script {
        enum class Kind { Asset, EmptySuccess, Failure, Throw } kind = Kind::Asset;
        std::shared_ptr<void> asset;
        char type = 'S';  // S sprite, A audio clip, T text, O template
        bool held = false;
    };

    // Replaces an earlier script of the same id. Calls already held keep the answer they were made
    // with.
    void Answer(const std::string& id, Script script) { m_scripts[id] = std::move(script); }
    void Answer(const std::string& id, Script::Kind kind) {
        Script script;
        script.kind = kind;
        Answer(id, script);
    }
    void AnswerSprite(const std::string& id, std::shared_ptr<Sprite> sprite, bool held = false) {
        Answer(id, {Script::Kind::Asset, std::move(sprite), 'S', held});
    }
    void AnswerClip(const std::string& id, std::shared_ptr<AudioClip> clip, bool held = false) {
        Answer(id, {Script::Kind::Asset, std::move(clip), 'A', held});
    }
    void AnswerText(const std::string& id, std::shared_ptr<TextAsset> text) {
        Answer(id, {Script::Kind::Asset, std::move(text), 'T', false});
    }
    void AnswerTemplate(const std::string& id, std::shared_ptr<TemplateReference> reference) {
        Answer(id, {Script::Kind::Asset, std::move(reference), 'O', false});
    }

    // Looks up without operator[], so asking about an id that was never requested adds no entry.
    int Calls(const std::string& id) const {
        const auto found = m_calls.find(id);
        return found == m_calls.end() ? 0 : found->second;
    }
    int TotalCalls() const {
        int total = 0;
        for (const auto& [id, count] : m_calls) {
            total += count;
        }
        return total;
    }
    std::string LastKind() const { return m_lastKind; }
    // Answers every held call.
    void ReleaseAll() {
        // The list is moved out first, because completing a call may lead to a new held call that
        // appends to m_pending during the loop. Such a call stays held until the next ReleaseAll.
        auto pending = std::move(m_pending);
        m_pending.clear();
        for (auto& release : pending) {
            release();
        }
    }
    std::size_t HeldCount() const { return m_pending.size(); }

    Platform::Task<IAssetApi::Answer<Sprite>> GetSprite(std::string resourceId) override {
        return Serve<Sprite>(resourceId, "sprite");
    }
    Platform::Task<IAssetApi::Answer<AudioClip>> GetAudioClip(std::string resourceId) override {
        return Serve<AudioClip>(resourceId, "audio");
    }
    Platform::Task<IAssetApi::Answer<TextAsset>> GetTextAsset(std::string resourceId) override {
        return Serve<TextAsset>(resourceId, "text");
    }
    Platform::Task<IAssetApi::Answer<TemplateReference>> GetPrefab(std::string resourceId) override {
        return Serve<TemplateReference>(resourceId, "template");
    }

private:
    template <class T>
    static IAssetApi::Answer<T> Reply(const Script& script) {
        using R = Infrastructure::Response::Response<std::shared_ptr<T>>;
        switch (script.kind) {
            case Script::Kind::Asset:
                // Casting back from void is valid only for the type that was stored, so Serve
                // calls this after Fits has agreed. A null asset gives a success without a value,
                // like EmptySuccess.
                return R::Success(std::static_pointer_cast<T>(script.asset));
            case Script::Kind::EmptySuccess:
                return R::Success(nullptr);
            case Script::Kind::Failure:
                return R::Failure(Domain::System::Handling::Type::Retry, 12345678, std::string("failed"));
            default:
                return std::nullopt;
        }
    }
    template <class T>
    static bool Fits(const Script& script) {
        const char wanted = std::is_same_v<T, Sprite>      ? 'S'
                            : std::is_same_v<T, AudioClip> ? 'A'
                            : std::is_same_v<T, TextAsset> ? 'T'
                                                           : 'O';
        // Only an asset can be of the wrong type; the other kinds carry none and so fit any
        // getter.
        return script.kind != Script::Kind::Asset || script.type == wanted;
    }
    template <class T>
    Platform::Task<IAssetApi::Answer<T>> Serve(const std::string& id, const char* kind) {
        // Counted before the script is looked up, so unset, failing, throwing and held calls are
        // counted too.
        ++m_calls[id];
        m_lastKind = kind;
        const auto found = m_scripts.find(id);
        if (found == m_scripts.end()) {
            return Platform::Tasks::FromResult(IAssetApi::Answer<T>());
        }
        const Script script = found->second;
        if (script.kind == Script::Kind::Throw) {
            // The exception travels inside the task: the call itself returns normally and the
            // error appears when the result is taken.
            return Platform::Tasks::FromException<IAssetApi::Answer<T>>(
                std::make_exception_ptr(std::runtime_error("facade broke on " + id)));
        }
        // Asking for a sprite under an id scripted with a clip gives no response instead of a bad
        // cast.
        const auto answer = Fits<T>(script) ? Reply<T>(script) : IAssetApi::Answer<T>();
        if (!script.held) {
            return Platform::Tasks::FromResult(answer);
        }
        Platform::TaskCompletionSource<IAssetApi::Answer<T>> source;
        // The answer is fixed now and copied into the closure, so scripting the id anew before the
        // release does not change it. Releases run in the order of the calls.
        m_pending.push_back([source, answer]() mutable { source.SetResult(answer); });
        return source.Task();
    }

    std::map<std::string, Script> m_scripts;
    std::map<std::string, int> m_calls;
    std::vector<std::function<void()>> m_pending;
    std::string m_lastKind;
};

// An error policy that counts its calls and answers "do not repeat".
class CountingErrorPolicy final : public Api::IApiErrorPolicy {
public:
    // Answers with a finished task, so the caller never waits, and false ends its attempt after
    // one error.
    Platform::Task<bool> ProcError(Infrastructure::Response::ResponseSimple response) override {
        ++calls;
        lastCode = response.ErrorCode();
        return Platform::Tasks::FromResult(false);
    }
    int calls = 0;
    std::int32_t lastCode = 0;
};

}  // namespace VRDA::UI::Project::Testing
