// The sample world's game-data download over TLS on loopback, three ways in one process:
//  - through the client's package requests (the web client, the package request's checks, the package
//    cache), five at a time as the game fetches them, driven without frames;
//  - through the loader as the download screen runs it (the size check, then the preload in five
//    slots), on the client's own host at its 30 frames a second: what a player waits for;
//  - by a plain curl multi loop over five kept connections that writes each file, checks it against
//    the list and flushes it and the folder to the disk: the limit of the same work.
// Each run of the client starts with a new web client and an empty cache, as a player's first
// download does; the files of earlier runs stay on the disk, emptied, until the process ends (see
// ScratchCache). The loader's time runs until the cache has written its index, that is until every
// file is on the disk, as the plain side's does; until_done_ms is the time until the download says
// it is done (the player's full bar). The counters give the packages, the connections the server
// accepted per run and, for the loader, the frames it ran. On a shared machine compare them side by
// side, interleaved and pinned:
//   taskset -c 0-2 bench_package_download --benchmark_repetitions=5
//       --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
//
// Medians of three to five interleaved runs on three cores of the shared 15-core machine:
//   before (the routines polled their transfers once a frame), load 46:
//     loader at 30 fps  10 709 ms, 319 frames (until done 10 709 ms)
//     plain, five connections, written and synced  2 033 ms          ratio 5.3x
//   after (the slots go on as their transfers end), load 55 to 69:
//     loader at 30 fps  1 493 ms, 12 frames (until done 410 ms)
//     plain, five connections, written and synced  1 622 ms          ratio 0.92x
//   after, load 54 to 68:
//     loader at 30 fps  2 956 ms, 18 frames (until done 621 ms)
//     plain, five connections, written and synced  2 276 ms          ratio 1.30x
//   Past the full bar the loader's time is the package cache's index writer flushing the files to
//   the disk one by one, a batch per index write.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "devtools/sampleserver/SampleServer.h"
#include "framework/AssetBundles/AssetBundleList.h"
#include "framework/AssetBundles/AssetBundleLoader.h"
#include "framework/AssetBundles/AssetBundlePreloader.h"
#include "framework/AssetBundles/PreloadList.h"
#include "platform/assets/Hash128.h"
#include "platform/assets/PackageCache.h"
#include "platform/assets/PackageRequest.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RealTimeHost.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/CurlWebClient.h"
#include "tests/support/TestFolders.h"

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
    KestroFramework::AssetBundles::AssetBundleList list;
    // Where the list's packages lie: a package's address is this and its name.
    std::string packageBase;
    std::vector<Package> packages;
    std::uint64_t bytes = 0;

    World() {
        VRDA::DevTools::SampleServer::SampleServerOptions options;
        options.stateFolder = ScratchFolder("server");
        options.worldFolder = PlatformTests::TestFolders::SampleData();
        options.contentFolder = PlatformTests::TestFolders::SampleContent();
        server = std::make_unique<SampleServer>(options);
        server->Start();
        const auto listed = server->Content().Serve(server->Content().ListPath(IDENTITY));
        if (!listed) {
            throw std::runtime_error("the sample server lists no main packages");
        }
        list = KestroFramework::AssetBundles::AssetBundleList::FromJson(*listed);
        packageBase = server->BaseUrl() + server->Content().PackagePath(IDENTITY, "").substr(1);
        for (const auto& info : list.assetBundles) {
            Package package;
            package.url = packageBase + info.bundleName;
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

// The client's download as the download screen runs it: the size check of the main list, then the
// preload of every package it found missing, five at a time, on the client's own host at its 30
// frames a second (as the client runs with no window), over a new web client and an empty cache.
class Starter final : public Platform::Engine::Component {};

struct LoaderRun {
    int fetched = 0;
    std::string failure;
    bool done = false;
};

Platform::Engine::Routine DownloadTheList(
    KestroFramework::AssetBundles::AssetBundlePreloader& preloader,
    KestroFramework::AssetBundles::AssetBundleLoader& loader,
    std::shared_ptr<const KestroFramework::AssetBundles::PreloadList> list, LoaderRun& run) {
    using KestroFramework::KestroStatus;
    using KestroFramework::AssetBundles::AssetBundleLoadError;
    const auto listFailed = [&run](int code, const std::string& reason, KestroStatus) {
        run.failure = "list " + std::to_string(code) + " " + reason;
        run.done = true;
    };
    Platform::Engine::Routine check = preloader.CheckDownloadSize(&loader, list, nullptr, listFailed);
    co_yield std::move(check);
    Platform::Engine::Routine preload = preloader.Preload(
        &loader, list, nullptr, [&run](double) { ++run.fetched; }, [&run] { run.done = true; }, listFailed,
        [&run](const std::string& name, AssetBundleLoadError, const std::string& reason, KestroStatus) {
            run.failure = name + ": " + reason;
        },
        static_cast<int>(PARALLEL));
    co_yield std::move(preload);
}

void BM_SampleDownloadThroughTheLoaderAt30Fps(benchmark::State& state) {
    World& world = TheWorld();
    Platform::Net::CurlWebClient::Options webOptions;
    webOptions.caFile = world.server->CertificateFile().string();
    std::vector<std::string> names;
    for (const auto& info : world.list.assetBundles) {
        names.push_back(info.bundleName);
    }
    const auto list = std::make_shared<const KestroFramework::AssetBundles::PreloadList>(IDENTITY, names);
    const std::size_t connectionsBefore = world.server->ConnectionCount();
    std::int64_t frames = 0;
    std::chrono::steady_clock::duration untilDone{};
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path folder = ScratchCache();
        auto cache = std::make_unique<Platform::Assets::PackageCache>(folder, 1ull << 30);
        Platform::Assets::PackageCache* previousCache =
            Platform::Assets::PackageCache::SetInstanceForTesting(cache.get());
        LoaderRun run;
        {
            Platform::Net::ScopedWebClientForTesting web(
                std::make_shared<Platform::Net::CurlWebClient>(webOptions));
            KestroFramework::AssetBundles::AssetBundleLoader loader(
                [&world](const std::string&) { return world.packageBase; });
            loader.UpdateAssetBundleList(world.list);
            KestroFramework::AssetBundles::AssetBundlePreloader preloader;
            Platform::Engine::RealTimeHost host;
            if (!Platform::Engine::SceneManager::IsRegistered("Download")) {
                Platform::Engine::SceneManager::RegisterScene("Download", [] {});
            }
            host.Loop().Boot("Download");
            auto& starter = Platform::Engine::GameObject::Create("Loader")->AddComponent<Starter>();
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            const std::int64_t first = host.Loop().FrameCount();
            starter.StartCoroutine(DownloadTheList(preloader, loader, list, run));
            host.Run([&run] { return !run.done; });
            untilDone += std::chrono::steady_clock::now() - start;
            frames += host.Loop().FrameCount() - first;
            // The bar is full here; the files are on the disk once the cache has written its index.
            Platform::Assets::PackageCache::SetInstanceForTesting(previousCache);
            cache.reset();
            state.PauseTiming();
        }
        EmptyTheFiles(folder);
        if (!run.failure.empty() || run.fetched != static_cast<int>(names.size())) {
            state.SkipWithError(("the download did not fetch every package: " + run.failure).c_str());
            return;
        }
        state.ResumeTiming();
    }
    Count(state, world, connectionsBefore);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["until_done_ms"] = benchmark::Counter(
        std::chrono::duration<double, std::milli>(untilDone).count(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SampleDownloadThroughTheLoaderAt30Fps)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// Flushes finished files to the disk on a thread of its own, as the cache's index writer does the
// client's, so that the transfers go on meanwhile.
class Syncer {
public:
    Syncer() : m_thread([this] { Run(); }) {}
    ~Syncer() { Finish(); }
    void Add(int fd) {
        std::lock_guard lock(m_mutex);
        m_files.push_back(fd);
        m_added.notify_one();
    }
    // Answers whether every file synced.
    bool Finish() {
        {
            std::lock_guard lock(m_mutex);
            m_closing = true;
            m_added.notify_one();
        }
        if (m_thread.joinable()) {
            m_thread.join();
        }
        return m_ok;
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_added.wait(lock, [this] { return m_closing || !m_files.empty(); });
            if (m_files.empty()) {
                return;
            }
            std::deque<int> batch;
            batch.swap(m_files);
            lock.unlock();
            for (const int fd : batch) {
                m_ok = ::fsync(fd) == 0 && m_ok;
                ::close(fd);
            }
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_added;
    std::deque<int> m_files;
    bool m_closing = false;
    bool m_ok = true;
    std::thread m_thread;
};

// One file of the plain fetch: written as it arrives, its digest taken on the way.
struct PlainFile {
    int fd = -1;
    Platform::Assets::DigestBuilder digest;
    bool written = true;
};

std::size_t IntoFile(char* data, std::size_t size, std::size_t count, void* user) {
    auto& file = *static_cast<PlainFile*>(user);
    const std::size_t length = size * count;
    file.digest.Add({reinterpret_cast<const std::uint8_t*>(data), length});
    for (std::size_t done = 0; done < length;) {
        const ssize_t wrote = ::write(file.fd, data + done, length - done);
        if (wrote <= 0) {
            file.written = false;
            return 0;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return length;
}

// The same files by a plain curl multi loop over as many kept connections as the client's slots:
// each body written to a file of its own as it arrives, its CRC, content hash and size checked
// against the list, every file flushed to the disk (on a thread beside the transfers) and the folder
// after them. The client does more besides (it reads each file back as a package, renames it into
// the cache and writes the cache's index): that is its own cost.
void BM_SameFilesOverFiveKeptCurlConnections(benchmark::State& state) {
    World& world = TheWorld();
    const std::string caFile = world.server->CertificateFile().string();
    const std::size_t connectionsBefore = world.server->ConnectionCount();
    for (auto _ : state) {
        const std::filesystem::path folder = ScratchCache();
        std::filesystem::create_directories(folder);
        CURLM* multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(PARALLEL));
        curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(PARALLEL));
        std::vector<PlainFile> files(world.packages.size());
        std::vector<CURL*> handles;
        Syncer syncer;
        std::string failure;
        // Handles join the multi a window at a time, as the client's do: curl walks its pending
        // handles on every call, so hundreds queued at once would measure that walk, not the transfer.
        std::size_t next = 0;
        std::size_t inMulti = 0;
        const auto addUpTo = [&] {
            for (; inMulti < PARALLEL && next < world.packages.size(); ++next, ++inMulti) {
                const std::string path = (folder / std::to_string(next)).string();
                files[next].fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
                CURL* easy = curl_easy_init();
                curl_easy_setopt(easy, CURLOPT_URL, world.packages[next].url.c_str());
                curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
                curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &IntoFile);
                curl_easy_setopt(easy, CURLOPT_WRITEDATA, &files[next]);
                curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(next));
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
                char* index = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &index);
                PlainFile& file = files[reinterpret_cast<std::size_t>(index)];
                const Package& package = world.packages[reinterpret_cast<std::size_t>(index)];
                const Platform::Assets::Digest digest = file.digest.Finish();
                if (message->data.result != CURLE_OK || status != 200 || !file.written ||
                    digest.crc != package.crc || digest.hash != package.hash || digest.size != package.size) {
                    failure = "a file failed: " + package.url;
                }
                syncer.Add(file.fd);
                curl_multi_remove_handle(multi, message->easy_handle);
                --inMulti;
            }
            addUpTo();
            if (running > 0) {
                curl_multi_poll(multi, nullptr, 0, 100, nullptr);
            }
        }
        if (!syncer.Finish()) {
            failure = "a file could not be synced";
        }
        const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderFd < 0 || ::fsync(folderFd) != 0) {
            failure = "the folder could not be synced";
        }
        if (folderFd >= 0) {
            ::close(folderFd);
        }
        for (CURL* easy : handles) {
            curl_easy_cleanup(easy);
        }
        curl_multi_cleanup(multi);
        state.PauseTiming();
        EmptyTheFiles(folder);
        state.ResumeTiming();
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
    }
    Count(state, world, connectionsBefore);
}
BENCHMARK(BM_SameFilesOverFiveKeptCurlConnections)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
