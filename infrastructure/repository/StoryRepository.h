#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "domain/story/ICache.h"
#include "domain/story/IRepository.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/net/IHttpClient.h"
#include "infrastructure/protocol/Story/StroyListGetResponse.h"

namespace VRDA::Infrastructure::Repository {

// The story of the four part kinds (main, side, card, event): which episodes the player has unlocked
// and read, joined with the master story rows into chapters and episodes with their states, kept in
// Cache::StoryCache, and the reading of an episode to its end.
class StoryRepository {
public:
    StoryRepository() = delete;

    class StoryRepositoryImpl;

    // The process-wide repository over the signed game-server client and the story cache, made on
    // first use.
    static Domain::Story::IRepository& Instance();
};

class StoryRepository::StoryRepositoryImpl final : public Domain::Story::IRepository {
public:
    using EpisodePtr = std::shared_ptr<const Domain::Story::IEpisode>;
    using ListReply = Networking::API::Protocol::Story::StroyListGetResponse;

    // What one refresh built: every chapter of its part in master order and one episode per pair of
    // the join (so a story the reply names twice has two).
    template <class Chapter>
    struct RefreshRecord {
        std::vector<std::shared_ptr<const Chapter>> chapters;
        std::vector<EpisodePtr> episodes;

        const std::vector<EpisodePtr>& Episodes() const noexcept { return episodes; }
    };
    struct RefreshMainStoryChapterResult : RefreshRecord<Domain::Story::IMainStoryChapter> {
        const auto& MainStoryChapters() const noexcept { return chapters; }
    };
    struct RefreshSideStoryChapterResult : RefreshRecord<Domain::Story::ISideStoryChapter> {
        const auto& SideStoryChapters() const noexcept { return chapters; }
    };
    struct RefreshCardStoryChapterResult : RefreshRecord<Domain::Story::ICardStoryChapter> {
        const auto& CardStoryChapters() const noexcept { return chapters; }
    };
    struct RefreshEventStoryChapterResult : RefreshRecord<Domain::Story::IEventStoryChapter> {
        const auto& EventStoryChapters() const noexcept { return chapters; }
    };

    StoryRepositoryImpl(Networking::IHttpClient& httpClient, Domain::Story::ICache& cache)
        : m_httpClient(httpClient), m_cache(cache) {}

    Platform::Task<Domain::System::IResult<Domain::Story::FetchAllMainStoryChaptersResult>>
    FetchAllMainStoryChapters() override;
    Platform::Task<Domain::System::IResult<Domain::Story::FindSideStoryChaptersByFighterIdResult>>
    FindSideStoryChaptersByFighterId(Domain::Fighter::FighterId id) override;
    Platform::Task<Domain::System::IResult<Domain::Story::FindSideStoryChaptersByFighterIdsResult>>
    FindSideStoryChaptersByFighterIds(std::vector<Domain::Fighter::FighterId> ids) override;
    // An empty selection answers at once, without a master read or a request.
    Platform::Task<Domain::System::IResult<Domain::Story::FindEventStoryChaptersByEventIdsResult>>
    FindEventStoryChaptersByEventIds(std::vector<Domain::Event::EventId> ids) override;
    Platform::Task<Domain::System::IResult<Domain::Story::FindCardStoryChaptersByCardIdResult>>
    FindCardStoryChaptersByCardId(Domain::Card::CardId id) override;
    Platform::Task<Domain::System::IResult<Domain::Story::FindCardStoryChaptersByFighterIdResult>>
    FindCardStoryChaptersByFighterId(Domain::Fighter::FighterId id) override;
    Platform::Task<Domain::System::IResult<Domain::Story::FindCardStoryChaptersByFighterIdsResult>>
    FindCardStoryChaptersByFighterIds(std::vector<Domain::Fighter::FighterId> ids) override;
    // From the cache when it holds the chapter, else after a refresh of the chapter's kind.
    Platform::Task<Domain::System::IResult<Domain::Story::FindEpisodesByChapterIdResult>>
    FindEpisodesByChapterId(Domain::Story::ChapterId id) override;
    // Always refreshes; chapters of two kinds fault with "Need ids is same story type." before any
    // request.
    Platform::Task<Domain::System::IResult<Domain::Story::FindEpisodesByChapterIdsResult>>
    FindEpisodesByChapterIds(std::vector<Domain::Story::ChapterId> ids) override;
    Platform::Task<Domain::System::IResult<Domain::Story::FindEpisodesByEventIdResult>> FindEpisodesByEventId(
        Domain::Event::EventId id) override;
    // From the cache when it holds the episode, else after a refresh of the episode's kind.
    Platform::Task<Domain::System::IResult<EpisodePtr>> FindEpisodeByEpisodeId(
        Domain::Story::EpisodeId id) override;
    // After a first reading, refreshes every kind that the episode or an unlocked one belongs to; the
    // server has recorded the reading by then, so a refresh that fails is logged and the reading
    // still answers.
    Platform::Task<Domain::System::IResult<Domain::Story::ReadResult>> Read(
        EpisodePtr episode, std::vector<Choice> choices) override;
    Platform::Task<Domain::System::IResult<Domain::Story::FetchAllEpisodeIdsResult>> FetchAllEpisodeIds()
        override;

    // Each refresh asks the server for the first master part of its kind, joins the reply with that
    // part's stories, stores the chapters (replacing the kind's) and appends the episodes. A failed
    // request leaves the cache as it was; so does a reply without "activates", which faults.
    Platform::Task<Domain::System::IResult<RefreshMainStoryChapterResult>> RefreshMainStoryChapter();
    Platform::Task<Domain::System::IResult<RefreshSideStoryChapterResult>> RefreshSideStoryChapter();
    Platform::Task<Domain::System::IResult<RefreshCardStoryChapterResult>> RefreshCardStoryChapter();
    Platform::Task<Domain::System::IResult<RefreshEventStoryChapterResult>> RefreshEventStoryChapter();

    // The build step of a refresh on its own, nothing stored: the chapters and episodes of the part
    // storyPartId from its list reply.
    static RefreshMainStoryChapterResult BuildMainStoryChapters(const ListReply& reply,
                                                                std::int32_t storyPartId,
                                                                const DB::DatabaseHandle& master);

private:
    template <class Kind>
    Platform::Task<Domain::System::IResult<typename Kind::Record>> Refresh();
    Platform::Task<void> RefreshQuietly(std::int32_t storyType);
    Platform::Task<Domain::System::IResult<std::vector<EpisodePtr>>> RefreshEpisodesOf(
        std::int32_t storyType);

    Networking::IHttpClient& m_httpClient;
    Domain::Story::ICache& m_cache;
};

}  // namespace VRDA::Infrastructure::Repository
