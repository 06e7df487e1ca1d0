// The sample world's game-data download over TLS on loopback: every package of the main list
// through the client's own download (the web client, the package request's checks, the package
// cache), five at a time as the game fetches them, beside the same files fetched by a plain curl
// multi loop over one kept connection into memory. Each run of the client's download starts with a
// new web client and an empty cache, as a player's first download does; the files of earlier runs
// stay on the disk, emptied, until the process ends (see ScratchCache). The counters give the
// packages and the connections the server accepted per run. On a shared machine compare the two
// side by side in one process, interleaved:
//   bench_package_download --benchmark_repetitions=4 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "devtools/sampleserver/SampleServer.h"
#include "framework/AssetBundles/AssetBundleList.h"
#include "platform/assets/Hash128.h"
#include "platform/assets/PackageCache.h"
#include "platform/assets/PackageRequest.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/net/CurlWebClient.h"

namespace {

using namespace std::chrono_literals;
using VRDA::DevTools::SampleServer::SampleServer;

constexpr const char* IDENTITY = "main_assets";
constexpr std::size_t PARALLEL = 5;

struct Package {
    std::string url;
    std::uint32_t crc = 0;
    Platform::Assets::Hash128 hash;
    std::uint64_t size = 0;
};

std::filesystem::path ScratchFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("vrda_bench_download_" + std::to_string(::getpid())) /
           name;
}

// The server and the packages of its main list, for the life of the process.
struct World {
    std::unique_ptr<SampleServer> server;
    std::vector<Package> packages;
    std::uint64_t bytes = 0;

    World() {
        VRDA::DevTools::SampleServer::SampleServerOptions options;
        options.stateFolder = ScratchFolder("server");
        options.worldFolder = VRDA_SAMPLE_DATA_DIR;
        options.contentFolder = VRDA_SAMPLE_CONTENT_DIR;
        server = std::make_unique<SampleServer>(options);
        server->Start();
        const auto listed = server->Content().Serve(server->Content().ListPath(IDENTITY));
        if (!listed) {
            throw std::runtime_error("the sample server lists no main packages");
        }
        for (const auto& info :
             KestroFramework::AssetBundles::AssetBundleList::FromJson(*listed).assetBundles) {
            Package package;
            package.url =
                server->BaseUrl() + server->Content().PackagePath(IDENTITY, info.bundleName).substr(1);
            package.crc = info.crc;
            package.hash = *Platform::Assets::Hash128::Parse(info.hash);
            package.size = static_cast<std::uint64_t>(info.size);
            bytes += package.size;
            packages.push_back(std::move(package));
        }
    }
    ~World() {
        server->Stop();
        server.reset();
        std::error_code ignored;
        std::filesystem::remove_all(ScratchFolder(""), ignored);
    }
};

// A new cache folder for each run; a run's files are emptied after it and deleted only when the
// process ends. A file system without a journal passes over the inodes freed within the kernel's
// dirty-expiry time (ten minutes on the shared build machine) when it makes a file: deleting a
// run's 794 files before the next run made each of that run's creates walk past them under its
// folder's lock, a cost a player's first download does not meet and the plain side, which keeps its
// files in memory, never pays. Emptied files free their bytes and keep their inodes. Readings taken
// within that time of a bench process's end pay it for the files deleted then.
std::filesystem::path ScratchCache() {
    static int runs = 0;
    return ScratchFolder("cache-" + std::to_string(++runs));
}

void EmptyTheFiles(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored)) {
            std::filesystem::resize_file(it->path(), 0, ignored);
        }
    }
}

World& TheWorld() {
    static World world;
    return world;
}

void Count(benchmark::State& state, const World& world, std::size_t connectionsBefore) {
    state.counters["packages"] = static_cast<double>(world.packages.size());
    state.counters["connections"] =
        benchmark::Counter(static_cast<double>(world.server->ConnectionCount() - connectionsBefore),
                           benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * world.bytes));
}

void BM_SampleDownloadThroughTheClient(benchmark::State& state) {
    World& world = TheWorld();
    auto context = Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext scope{context};
    const std::size_t connectionsBefore = world.server->ConnectionCount();
    for (auto _ : state) {
        const std::filesystem::path folder = ScratchCache();
        Platform::Net::CurlWebClient::Options options;
        options.caFile = world.server->CertificateFile().string();
        auto web = std::make_shared<Platform::Net::CurlWebClient>(options);
        auto cache = std::make_unique<Platform::Assets::PackageCache>(folder, 1ull << 30);

        std::deque<const Package*> waiting;
        for (const Package& package : world.packages) {
            waiting.push_back(&package);
        }
        std::vector<std::shared_ptr<Platform::Assets::PackageRequest>> running;
        while (!waiting.empty() || !running.empty()) {
            while (running.size() < PARALLEL && !waiting.empty()) {
                const Package& package = *waiting.front();
                waiting.pop_front();
                Platform::Assets::PackageRequest::Options request;
                request.url = package.url;
                request.crc = package.crc;
                request.hash = package.hash;
                request.expectedSize = package.size;
                running.push_back(Platform::Assets::PackageRequest::Send(std::move(request), *cache, web));
            }
            const auto anyDone = [&] {
                for (const auto& request : running) {
                    if (request->IsDone()) {
                        return true;
                    }
                }
                return false;
            };
            if (!context->RunUntil(anyDone, 10000ms)) {
                state.SkipWithError("a package took longer than 10 s");
                return;
            }
            for (auto it = running.begin(); it != running.end();) {
                if (!(*it)->IsDone()) {
                    ++it;
                    continue;
                }
                if (!(*it)->Package()) {
                    state.SkipWithError(("a package failed: " + (*it)->Error()).c_str());
                    return;
                }
                it = running.erase(it);
            }
        }
        state.PauseTiming();
        running.clear();
        cache.reset();
        web.reset();
        EmptyTheFiles(folder);
        state.ResumeTiming();
    }
    Count(state, world, connectionsBefore);
}
BENCHMARK(BM_SampleDownloadThroughTheClient)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

std::size_t IntoString(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

void BM_SameFilesOverOneKeptCurlConnection(benchmark::State& state) {
    World& world = TheWorld();
    const std::string caFile = world.server->CertificateFile().string();
    const std::size_t connectionsBefore = world.server->ConnectionCount();
    for (auto _ : state) {
        CURLM* multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, 1L);
        std::vector<std::string> bodies(world.packages.size());
        std::vector<CURL*> handles;
        // Handles join the multi a window at a time, as the client's do: curl walks its pending
        // handles on every call, so hundreds queued at once would measure that walk, not the transfer.
        std::size_t next = 0;
        std::size_t inMulti = 0;
        const auto addUpTo = [&] {
            for (; inMulti < PARALLEL && next < world.packages.size(); ++next, ++inMulti) {
                CURL* easy = curl_easy_init();
                curl_easy_setopt(easy, CURLOPT_URL, world.packages[next].url.c_str());
                curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
                curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &IntoString);
                curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bodies[next]);
                curl_multi_add_handle(multi, easy);
                handles.push_back(easy);
            }
        };
        addUpTo();
        int running = 1;
        while (running > 0 || next < world.packages.size()) {
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) {
                    continue;
                }
                long status = 0;
                curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
                if (message->data.result != CURLE_OK || status != 200) {
                    state.SkipWithError("a file failed");
                }
                curl_multi_remove_handle(multi, message->easy_handle);
                --inMulti;
            }
            addUpTo();
            if (running > 0) {
                curl_multi_poll(multi, nullptr, 0, 100, nullptr);
            }
        }
        for (CURL* easy : handles) {
            curl_easy_cleanup(easy);
        }
        curl_multi_cleanup(multi);
        benchmark::DoNotOptimize(bodies);
    }
    Count(state, world, connectionsBefore);
}
BENCHMARK(BM_SameFilesOverOneKeptCurlConnection)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
