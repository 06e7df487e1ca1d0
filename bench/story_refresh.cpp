// The refresh of one story part as every story screen runs it: a 1,000-episode part's list reply
// decoded, joined with the master stories of a full game's size, given its episode and chapter
// states, built into chapters and episodes and stored in the story cache, on the calling thread.
// Beside it, decoding the same reply alone: the difference is the join, the build and the store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "bench/GeneratedMaster.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/StoryPartExt.h"
#include "infrastructure/net/IHttpClient.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/Story/StoryFormatters.h"
#include "infrastructure/repository/StoryRepository.h"
#include "infrastructure/repository/cache/StoryCache.h"
#include "platform/async/Task.h"
#include "platform/core/DateTime.h"

namespace {

namespace DB = VRDA::Infrastructure::DB;
namespace Protocol = VRDA::Infrastructure::Networking::API::Protocol;
using VRDA::Infrastructure::Networking::JsonSerializer;
using VRDA::Infrastructure::Repository::StoryRepository;
using VRDA::Infrastructure::Repository::Cache::StoryCache;

constexpr int EPISODES = 1000;

// The generated master data with its main part grown from 30 to 100 chapters of ten episodes.
class StoryMaster {
public:
    StoryMaster() : m_folder(VRDA::Bench::Generated().Folder() / "story") {
        std::filesystem::create_directories(m_folder);
        std::filesystem::copy_file(VRDA::Bench::Generated().Folder() / "master.db", m_folder / "master.db",
                                   std::filesystem::copy_options::overwrite_existing);
        auto db = VRDA::Bench::Database::Open((m_folder / "master.db").string(),
                                              VRDA::Bench::OpenMode::ReadWriteCreate);
        db->Execute(R"sql(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 31 UNION ALL SELECT i + 1 FROM n WHERE i < 100)
INSERT INTO m_story_chapter (story_chapter_id, story_part_id, chapter, caption, resource_code)
  SELECT i, 1, i % 5, 'chapter ' || i, 'chapter_' || i FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10)
INSERT INTO m_story (story_id, story_chapter_id, num, caption, has_character_song, resource_code, is_full_voice_download)
  SELECT c.story_chapter_id * 100 + n.i, c.story_chapter_id, n.i, 'episode ' || n.i, 0, 'story', 0
  FROM m_story_chapter c, n WHERE c.story_part_id = 1 AND c.story_chapter_id > 30;
INSERT INTO m_story_dependency (story_id, require_story_id, require_player_level, dependency_text)
  SELECT story_id, CASE WHEN num > 1 THEN story_id - 1 ELSE 0 END, num * 2, ''
  FROM m_story WHERE story_chapter_id BETWEEN 31 AND 100;
UPDATE m_story_chapter SET chapter = chapter % 5 WHERE story_part_id = 1;
COMMIT;
)sql");
    }

    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

// 800 of the 1,000 episodes unlocked, 600 of them read to their end, in the server's order.
std::string ListReply() {
    Protocol::Story::StroyListGetResponse reply;
    reply.Activates.emplace();
    const Platform::DateTime base(2019, 10, 31, 4, 0, 0);
    for (int chapter = 1; chapter <= 100; ++chapter) {
        for (int num = 1; num <= 8; ++num) {
            Protocol::Story::StroyListGetResponse::ActivateGetResponse row;
            row.StoryId = chapter * 100 + num;
            row.CreateAt = base.AddSeconds(chapter * 60.0 + num);
            if (num <= 6) {
                row.FinishAt = base.AddSeconds(chapter * 60.0 + num + 30);
            }
            reply.Activates->push_back(row);
        }
    }
    return JsonSerializer::Serialize(reply);
}

// Answers the list read at once, as a server on the same machine would, with no transport.
class CannedClient final : public VRDA::Infrastructure::Networking::IHttpClient {
public:
    CannedClient() : m_list(ListReply()) {}

    Platform::Task<Platform::Net::WebResponse> Get(std::string url) override {
        Platform::Net::WebResponse response;
        response.url = url;
        response.statusCode = 200;
        response.body = m_list;
        return Platform::Tasks::FromResult(std::move(response));
    }
    Platform::Task<Platform::Net::WebResponse> Post(std::string, std::string) override {
        throw std::logic_error("the benchmark sends no POST");
    }
    Platform::Task<Platform::Net::HttpHeaders> GetHttpHeaders(std::string) override {
        return Platform::Tasks::FromResult(Platform::Net::HttpHeaders{});
    }

private:
    std::string m_list;
};

void BM_StoryListDecodeOnly(benchmark::State& state) {
    const std::string body = ListReply();
    for (auto _ : state) {
        auto reply = JsonSerializer::Deserialize<Protocol::Story::StroyListGetResponse>(body);
        benchmark::DoNotOptimize(reply);
    }
    state.counters["rows"] = 800;
}
BENCHMARK(BM_StoryListDecodeOnly)->Unit(benchmark::kMillisecond);

void BM_StoryPartRefresh(benchmark::State& state) {
    static const StoryMaster master;
    DB::Connection::TestScope scope({master.Folder(), "/nonexistent-package-folder"}, nullptr);
    DB::Connection::MasterConnection()->Init().Wait();
    DB::Component::StoryPartExt::FetchStorySets(
        DB::Connection::Master());  // built once, as after the first screen

    CannedClient client;
    StoryCache::StoryCacheImpl cache;
    StoryRepository::StoryRepositoryImpl repository(client, cache);
    std::size_t episodes = 0;
    for (auto _ : state) {
        auto refreshing = repository.RefreshMainStoryChapter();
        const auto refreshed = refreshing.Result();
        if (refreshed.AsFailure() != nullptr) {
            state.SkipWithError("the refresh failed");
            return;
        }
        episodes = refreshed.AsSuccess()->Result().Episodes().size();
    }
    state.counters["episodes"] = static_cast<double>(episodes);
    if (episodes != EPISODES) {
        state.SkipWithError("the refresh lost episodes");
    }
}
BENCHMARK(BM_StoryPartRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
