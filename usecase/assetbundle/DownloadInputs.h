/*
 * Carries download requests to the use cases in two steps: a protocol's Create stores the raw
 * arguments, and ToUseCaseProtocol later turns them into the typed input. The two check protocols
 * carry a number alone and rely on ValueProtocol for this. The three download protocols have an
 * Impl of their own, because a progress callback travels with the number or in place of it.
 * Nothing here starts a download or calls the callback.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "domain/assetbundle/IRepository.h"
#include "domain/story/EpisodeId.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Result.h"
#include "usecase/ValueProtocol.h"

// The inputs of the asset download use cases and their protocols. A progress callback receives the
// share downloaded so far, 0 to 1, as the framework reports it; an absent one is passed on absent.
namespace VRDA::UseCase::AssetBundle {

using DownloadProgress = Domain::AssetBundle::IRepository::DownloadProgress;

class DownloadProgressSimpleProtocolInput {
public:
    explicit DownloadProgressSimpleProtocolInput(DownloadProgress progress)
        : m_progress(std::move(progress)) {}

    // The reference points into this input: a later SetProgress changes what it shows, and it must
    // not be kept beyond the input's life.
    const DownloadProgress& Progress() const noexcept { return m_progress; }
    void SetProgress(DownloadProgress progress) { m_progress = std::move(progress); }

private:
    DownloadProgress m_progress;
};

class DownloadMusicUseCaseInput {
public:
    // musicId: the raw number of the track.
    DownloadMusicUseCaseInput(std::int32_t musicId, DownloadProgress progress)
        : m_musicId(musicId), m_progress(std::move(progress)) {}

    std::int32_t MusicId() const noexcept { return m_musicId; }
    void SetMusicId(std::int32_t musicId) noexcept { m_musicId = musicId; }
    const DownloadProgress& Progress() const noexcept { return m_progress; }
    void SetProgress(DownloadProgress progress) { m_progress = std::move(progress); }

private:
    std::int32_t m_musicId;
    DownloadProgress m_progress;
};

class DownloadStoryVoiceUseCaseInput {
public:
    // The other two inputs have setters, this one has none: episode and callback change only
    // together, by assigning a whole other input.
    DownloadStoryVoiceUseCaseInput(Domain::Story::EpisodeId episodeId, DownloadProgress progress)
        : m_episodeId(episodeId), m_progress(std::move(progress)) {}

    Domain::Story::EpisodeId EpisodeId() const noexcept { return m_episodeId; }
    const DownloadProgress& Progress() const noexcept { return m_progress; }

private:
    Domain::Story::EpisodeId m_episodeId;
    DownloadProgress m_progress;
};

// A track's number, kept raw.
class CheckMusicDownloadProtocol {
public:
    CheckMusicDownloadProtocol() = delete;
    static ValueProtocol<std::int32_t, std::int32_t> Create(std::int32_t musicId) {
        return ValueProtocol<std::int32_t, std::int32_t>(musicId);
    }
};

class CheckStoryVoiceDownloadProtocol {
public:
    CheckStoryVoiceDownloadProtocol() = delete;
    // The target type comes first and the raw type second: the story number goes in as a plain
    // integer and is converted to an EpisodeId.
    static ValueProtocol<Domain::Story::EpisodeId, std::int32_t> Create(std::int32_t storyId) {
        return ValueProtocol<Domain::Story::EpisodeId, std::int32_t>(storyId);
    }
};

class DownloadProgressSimpleProtocol {
    // The type is private, so callers cannot name it: they hold what Create returns with auto, or
    // refer to it through IProtocol.
    struct Impl final : Domain::System::IProtocol<DownloadProgressSimpleProtocolInput> {
        explicit Impl(DownloadProgress progress) : m_progress(std::move(progress)) {}
        Domain::System::IResult<DownloadProgressSimpleProtocolInput> ToUseCaseProtocol() const override {
            // The method is const, so the callback is copied and not moved out: the protocol can
            // be converted again, and each input has its own copy.
            return Domain::System::Result::Success(DownloadProgressSimpleProtocolInput(m_progress));
        }
        DownloadProgress m_progress;
    };

public:
    DownloadProgressSimpleProtocol() = delete;
    static Impl Create(DownloadProgress progress) { return Impl(std::move(progress)); }
};

class DownloadMusicProtocol {
    struct Impl final : Domain::System::IProtocol<DownloadMusicUseCaseInput> {
        Impl(std::int32_t musicId, DownloadProgress progress)
            : m_musicId(musicId), m_progress(std::move(progress)) {}
        Domain::System::IResult<DownloadMusicUseCaseInput> ToUseCaseProtocol() const override {
            // Create(7, callback) ends here as an input whose MusicId() is 7. The number is not
            // checked on the way, so this conversion has no failure answer.
            return Domain::System::Result::Success(DownloadMusicUseCaseInput(m_musicId, m_progress));
        }
        std::int32_t m_musicId;
        DownloadProgress m_progress;
    };

public:
    DownloadMusicProtocol() = delete;
    static Impl Create(std::int32_t musicId, DownloadProgress progress) {
        return Impl(musicId, std::move(progress));
    }
};

class DownloadStoryVoiceProtocol {
    struct Impl final : Domain::System::IProtocol<DownloadStoryVoiceUseCaseInput> {
        Impl(std::int32_t storyId, DownloadProgress progress)
            : m_storyId(storyId), m_progress(std::move(progress)) {}
        Domain::System::IResult<DownloadStoryVoiceUseCaseInput> ToUseCaseProtocol() const override {
            // The number is wrapped in an EpisodeId here and not in Create: Create(12, callback)
            // merely stores 12 until the conversion is asked for.
            return Domain::System::Result::Success(
                DownloadStoryVoiceUseCaseInput(Domain::Story::EpisodeId(m_storyId), m_progress));
        }
        std::int32_t m_storyId;
        DownloadProgress m_progress;
    };

public:
    DownloadStoryVoiceProtocol() = delete;
    // The callback is taken by value and moved along to the member, so passing a temporary makes
    // no copy of it.
    static Impl Create(std::int32_t storyId, DownloadProgress progress) {
        return Impl(storyId, std::move(progress));
    }
};

}  // namespace VRDA::UseCase::AssetBundle
