/*
 * Carries the answers of story operations from the code that runs them to the code that reads
 * them. Each chapter kind, and episodes, has one base that holds a list of shared pointers to
 * const objects; the result classes derive from it and add nothing. A list setter takes its
 * argument by value and moves it in, while a list getter lends a reference into the record, which
 * must not outlive it. Nothing is checked or locked here, so fill a record completely before
 * sharing it between threads.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/reward/Reward.h"
#include "domain/story/EpisodeId.h"
#include "domain/story/IChapter.h"
#include "domain/story/IEpisode.h"
#include "domain/story/RewardType.h"
#include "domain/story/VoiceDownloadSize.h"
#include "platform/core/OrderedMap.h"

// What the story repository and the story cache answer: records created empty and filled through
// their setters. The names beginning with CStore, CAppend, CFind or CAll are the cache's.
namespace VRDA::Domain::Story {

// Code that takes a reference to this base can read the three results below alike. The destructor
// is not virtual, so a result must not be deleted through a raw pointer to this base.
class MainStoryChaptersRecord {
public:
    // Empty until the setter has run, so an unfilled record looks the same as an answer with no
    // chapters.
    const std::vector<std::shared_ptr<const IMainStoryChapter>>& MainStoryChapters() const noexcept {
        return m_items;
    }
    // Replaces the whole list instead of appending: setting two chapters and then one leaves one.
    // Moving the vector in avoids copying it and touching each chapter's reference count.
    void SetMainStoryChapters(std::vector<std::shared_ptr<const IMainStoryChapter>> items) {
        m_items = std::move(items);
    }

private:
    std::vector<std::shared_ptr<const IMainStoryChapter>> m_items;
};
// The empty classes keep operations apart by type: a CStoreMainStoryChaptersResult cannot be
// passed where a FetchAllMainStoryChaptersResult is wanted, though both hold the same data.
class FetchAllMainStoryChaptersResult final : public MainStoryChaptersRecord {};
class CStoreMainStoryChaptersResult final : public MainStoryChaptersRecord {};
class CAllMainStoryChaptersResult final : public MainStoryChaptersRecord {};

// The list is flat: an answer for several fighters is not grouped by fighter.
class SideStoryChaptersRecord {
public:
    const std::vector<std::shared_ptr<const ISideStoryChapter>>& SideStoryChapters() const noexcept {
        return m_items;
    }
    void SetSideStoryChapters(std::vector<std::shared_ptr<const ISideStoryChapter>> items) {
        m_items = std::move(items);
    }

private:
    std::vector<std::shared_ptr<const ISideStoryChapter>> m_items;
};
class FindSideStoryChaptersByFighterIdResult final : public SideStoryChaptersRecord {};
class FindSideStoryChaptersByFighterIdsResult final : public SideStoryChaptersRecord {};
class CStoreSideStoryChaptersResult final : public SideStoryChaptersRecord {};
class CFindSideStoryChaptersByFighterIdResult final : public SideStoryChaptersRecord {};
class CFindSideStoryChaptersByFighterIdsResult final : public SideStoryChaptersRecord {};
class CAllSideStoryChaptersResult final : public SideStoryChaptersRecord {};

class CardStoryChaptersRecord {
public:
    const std::vector<std::shared_ptr<const ICardStoryChapter>>& CardStoryChapters() const noexcept {
        return m_items;
    }
    void SetCardStoryChapters(std::vector<std::shared_ptr<const ICardStoryChapter>> items) {
        m_items = std::move(items);
    }

private:
    std::vector<std::shared_ptr<const ICardStoryChapter>> m_items;
};
class FindCardStoryChaptersByCardIdResult final : public CardStoryChaptersRecord {};
class FindCardStoryChaptersByFighterIdResult final : public CardStoryChaptersRecord {};
class FindCardStoryChaptersByFighterIdsResult final : public CardStoryChaptersRecord {};
class CStoreCardStoryChaptersResult final : public CardStoryChaptersRecord {};
class CFindCardStoryChaptersByCardIdResult final : public CardStoryChaptersRecord {};
class CFindCardStoryChaptersByFighterIdResult final : public CardStoryChaptersRecord {};
class CFindCardStoryChaptersByFighterIdsResult final : public CardStoryChaptersRecord {};
class CAllCardStoryChaptersResult final : public CardStoryChaptersRecord {};

class EventStoryChaptersRecord {
public:
    const std::vector<std::shared_ptr<const IEventStoryChapter>>& EventStoryChapters() const noexcept {
        return m_items;
    }
    void SetEventStoryChapters(std::vector<std::shared_ptr<const IEventStoryChapter>> items) {
        m_items = std::move(items);
    }

private:
    std::vector<std::shared_ptr<const IEventStoryChapter>> m_items;
};
class FindEventStoryChaptersByEventIdsResult final : public EventStoryChaptersRecord {};
class CStoreEventStoryChaptersResult final : public EventStoryChaptersRecord {};
// Holds a list although its name says Chapter, so a reader must be ready for none, one or several.
class CFindEventStoryChapterByIdsResult final : public EventStoryChaptersRecord {};
class CAllEventStoryChaptersResult final : public EventStoryChaptersRecord {};

// Serves the lookups by chapter and by event. Several records can share one episode object, and
// the pointers to const keep a reader from changing it for the others.
class EpisodesRecord {
public:
    const std::vector<std::shared_ptr<const IEpisode>>& Episodes() const noexcept { return m_items; }
    void SetEpisodes(std::vector<std::shared_ptr<const IEpisode>> items) { m_items = std::move(items); }

private:
    std::vector<std::shared_ptr<const IEpisode>> m_items;
};
class FindEpisodesByChapterIdResult final : public EpisodesRecord {};
class FindEpisodesByChapterIdsResult final : public EpisodesRecord {};
class FindEpisodesByEventIdResult final : public EpisodesRecord {};
class CFindEpisodesByChapterIdResult final : public EpisodesRecord {};
class CFindEpisodesByChapterIdsResult final : public EpisodesRecord {};

// The player finished an episode: the episode as read, the episodes this unlocked (state New) and
// the rewards by kind. Both are empty when the episode had been read before.
class ReadResult {
public:
    using RewardMap = Platform::OrderedMap<RewardType, Reward::Reward>;

    // Null until SetReadEpisode has been called with an episode.
    const std::shared_ptr<const IEpisode>& ReadEpisode() const noexcept { return m_readEpisode; }
    void SetReadEpisode(std::shared_ptr<const IEpisode> episode) { m_readEpisode = std::move(episode); }
    const std::vector<std::shared_ptr<const IEpisode>>& UnlockedEpisodes() const noexcept {
        return m_unlockedEpisodes;
    }
    void SetUnlockedEpisodes(std::vector<std::shared_ptr<const IEpisode>> episodes) {
        m_unlockedEpisodes = std::move(episodes);
    }
    const RewardMap& Rewards() const noexcept { return m_rewards; }
    void SetRewards(RewardMap rewards) { m_rewards = std::move(rewards); }

private:
    std::shared_ptr<const IEpisode> m_readEpisode;
    std::vector<std::shared_ptr<const IEpisode>> m_unlockedEpisodes;
    RewardMap m_rewards;
};

// Gives ids without episode objects; their order and any duplicates stay as the setter received
// them.
class FetchAllEpisodeIdsResult {
public:
    const std::vector<EpisodeId>& EpisodeIds() const noexcept { return m_episodeIds; }
    void SetEpisodeIds(std::vector<EpisodeId> ids) { m_episodeIds = std::move(ids); }

private:
    std::vector<EpisodeId> m_episodeIds;
};

// Whether voice data exists, and how much is left to download.
class CheckVoiceDownloadResult {
public:
    bool Exists() const noexcept { return m_exists; }
    void SetExists(bool exists) noexcept { m_exists = exists; }
    // The return type needs Story:: because inside this class the bare name means this method.
    Story::VoiceDownloadSize VoiceDownloadSize() const noexcept { return m_voiceDownloadSize; }
    void SetVoiceDownloadSize(Story::VoiceDownloadSize size) noexcept { m_voiceDownloadSize = size; }

private:
    // An unfilled record says that no voice data exists and that zero bytes are left. The two
    // values are set separately, and setting one does not adjust the other.
    bool m_exists = false;
    Story::VoiceDownloadSize m_voiceDownloadSize{0};
};

// The cached episodes of every chapter after an Append.
class CAppendResult {
public:
    // All cached episodes of one chapter, by id.
    class EpisodeInfo {
    public:
        using EpisodeMap = Platform::OrderedMap<EpisodeId, std::shared_ptr<const IEpisode>>;

        const EpisodeMap& Epsodes() const noexcept { return m_epsodes; }
        void SetEpsodes(EpisodeMap episodes) { m_epsodes = std::move(episodes); }

    private:
        // No chapter id is kept beside the map, so an EpisodeInfo does not itself tell which
        // chapter it belongs to.
        EpisodeMap m_epsodes;
    };

    const std::vector<EpisodeInfo>& EpisodeInfos() const noexcept { return m_episodeInfos; }
    void SetEpisodeInfos(std::vector<EpisodeInfo> infos) { m_episodeInfos = std::move(infos); }

private:
    std::vector<EpisodeInfo> m_episodeInfos;
};

}  // namespace VRDA::Domain::Story
