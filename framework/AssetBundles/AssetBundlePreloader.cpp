/*
 * Fills the package cache ahead of use. A size check turns a preload list into the shared pending
 * names, and a run asks the caller, then queues one load routine per name and steps them through a
 * fixed number of slots. Starting from a URL, the list is first downloaded, passed through the
 * response delegate and parsed, then size-checked and handed to the run for a given list. Work
 * advances as the host steps the returned routines, and the end of a transfer can move slots on
 * between those steps. The pending names outlive a run, so what failed can be tried again.
 */
#include "framework/AssetBundles/AssetBundlePreloader.h"

#include <algorithm>
#include <deque>

#include "framework/AssetBundles/AssetBundleListDownloader.h"
#include "framework/AssetBundles/AssetBundleLoader.h"
#include "framework/AssetBundles/ListRequest.h"
#include "framework/Settings/AssetBundles/AssetBundlesSettings.h"
#include "platform/assets/PackageCache.h"
#include "platform/async/CancellationToken.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameLoop.h"
#include "platform/net/IWebClient.h"

namespace KestroFramework::AssetBundles {

using Platform::Engine::Wait::NextFrame;
using Settings::AssetBundles::AssetBundlesSettings;

namespace {

constexpr const char* NO_LOADER = "attached AssetBundleLoader is null. unable to start preload.";
constexpr const char* NO_LIST = "preloadList is null. unable to start preload.";
constexpr const char* NO_SLOT = "maxParallelCount is negative or 0. unable to start preload.";

std::int64_t NowTicks() {
    return Platform::Clock::Instance().UtcNow().Ticks();
}

// Aborts the list request however the routine ends before its answer.
class AbortUnlessDone {
public:
    // Holds references, so the token source and the task must outlive this object. Declare it
    // after both: locals are destroyed in reverse order, and the destructor then still finds them
    // alive.
    AbortUnlessDone(Platform::CancellationTokenSource& abort,
                    const Platform::Task<Platform::Net::WebResponse>& task)
        : m_abort(abort), m_task(task) {}
    ~AbortUnlessDone() {
        if (!m_task.IsCompleted()) {
            m_abort.Cancel();
        }
    }
    AbortUnlessDone(const AbortUnlessDone&) = delete;
    AbortUnlessDone& operator=(const AbortUnlessDone&) = delete;

private:
    Platform::CancellationTokenSource& m_abort;
    const Platform::Task<Platform::Net::WebResponse>& m_task;
};

// Whether a routine stepped by hand waits for a condition that holds now.
bool GoesOnNow(const Platform::Engine::Routine& routine) {
    // A routine that waits for anything but a condition, such as the next frame, answers false
    // here and is left to the next frame's pass.
    const Platform::Engine::YieldInstruction& wait = routine.Current();
    return wait.kind == Platform::Engine::YieldInstruction::Kind::Until && wait.predicate && wait.predicate();
}

// The slots of one preload run and the packages still waiting for one. A frame's pass fills the free
// slots in order and steps every slot once, as the run always did. Between passes, when a transfer
// has ended, the slots whose routine waits for a condition that now holds go on at once, in the same
// order, and a slot whose routine ends takes the next package and its first step there and then:
// the run goes at the pace of its transfers rather than of the frames.
class SlotPass : public std::enable_shared_from_this<SlotPass> {
public:
    // Slots start out empty, and an empty slot is one whose routine is not valid. The count must
    // be at least 1, since a negative value would become a huge size in the cast; the run refuses
    // such counts before it gets here.
    SlotPass(std::deque<Platform::Engine::Routine> queue, int slots)
        : m_queue(std::move(queue)), m_slots(static_cast<std::size_t>(slots)) {}

    // Answers whether anything is left to do. An error of a slot stepped between passes is raised here.
    bool Frame() {
        // An error caught between passes has no caller to go to, so it waits for this call. The
        // exchange clears it before the throw, so it is raised once.
        if (m_error) {
            std::rethrow_exception(std::exchange(m_error, nullptr));
        }
        const Stepping stepping(m_stepping);
        // Slots are filled before any is stepped, so a slot that empties in the loop below gets no
        // new routine in this pass.
        for (auto& slot : m_slots) {
            if (!slot.IsValid() && !m_queue.empty()) {
                slot = TakeNext();
            }
        }
        bool running = false;
        for (auto& slot : m_slots) {
            if (!slot.IsValid()) {
                continue;
            }
            if (slot.MoveNext()) {
                running = true;
            } else {
                slot = Platform::Engine::Routine();
            }
        }
        // Waiting packages count as work even when no slot is running. With one slot and two
        // routines that end on their first step, the first pass ends A and answers true for B, and
        // the second ends B and answers false.
        return !m_queue.empty() || running;
    }

    // Two chances are needed: a condition may hold already, or may come to hold later in this same
    // frame. The second is asked for even when the call comes from inside a pass and the first
    // does nothing.
    void TransferEnded() {
        StepWhatGoesOn();
        LookAgainAfterThisFrame();
    }

private:
    // Marks a pass as being in progress. The destructor takes the mark away on a throw too; if it
    // stayed set, no slot would be stepped between passes again.
    struct Stepping {
        explicit Stepping(bool& flag) : flag(flag) { flag = true; }
        ~Stepping() { flag = false; }
        bool& flag;
    };

    void StepWhatGoesOn() {
        // Inside a pass, the pass itself looks at every slot.
        if (m_stepping || m_error) {
            return;
        }
        const Stepping stepping(m_stepping);
        try {
            for (auto& slot : m_slots) {
                // Keeps to one slot until it has to wait. If A ends, the slot is emptied, B is
                // taken and given its first step without a test of its wait, and from then on B
                // goes on while its condition holds.
                while (true) {
                    if (!slot.IsValid()) {
                        if (m_queue.empty()) {
                            break;
                        }
                        slot = TakeNext();
                    } else if (!GoesOnNow(slot)) {
                        break;
                    }
                    if (!slot.MoveNext()) {
                        slot = Platform::Engine::Routine();
                    }
                }
            }
        } catch (...) {
            // The caller is whoever reported the transfer, not the run, so the error is kept for
            // the run's next pass instead of being thrown through that caller.
            m_error = std::current_exception();
        }
    }

    // A transfer that ended within the frame its package's token was taken in goes on once that
    // frame is over: look again in the frame's later phases, the last of which hands over to the
    // host's wait between frames. A later frame's pass looks at every slot itself.
    void LookAgainAfterThisFrame() {
        const Platform::Engine::FrameLoop* loop = Platform::Engine::FrameLoop::Current();
        const std::shared_ptr<Platform::SynchronizationContext> context =
            Platform::SynchronizationContext::Current();
        // Outside a frame, or without a context to post to, there is no later phase to look in.
        // The flag keeps one look posted at a time, however many transfers end together.
        if (loop == nullptr || !loop->IsInFrame() || !context || m_lookAgain) {
            return;
        }
        m_lookAgain = true;
        // The weak pointer lets a posted look do nothing once the run is gone. It needs this
        // object to be owned by a shared_ptr, as weak_from_this is empty otherwise. The frame
        // number tells the look which frame it belongs to.
        context->Post([weak = weak_from_this(), frame = loop->FrameCount()] {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            // Cleared before the new request below, which would otherwise return at once and end
            // the chain of looks.
            self->m_lookAgain = false;
            self->StepWhatGoesOn();
            const Platform::Engine::FrameLoop* now = Platform::Engine::FrameLoop::Current();
            // Posts again while the same frame lasts. A look posted in frame 10 that runs in frame
            // 10 repeats; one that runs in frame 11 steps the slots once and stops.
            if (now != nullptr && now->IsInFrame() && now->FrameCount() == frame) {
                self->LookAgainAfterThisFrame();
            }
        });
    }

    // The queue must not be empty, as front() on an empty deque is undefined; both callers test
    // that first.
    Platform::Engine::Routine TakeNext() {
        Platform::Engine::Routine next = std::move(m_queue.front());
        m_queue.pop_front();
        return next;
    }

    std::deque<Platform::Engine::Routine> m_queue;
    std::vector<Platform::Engine::Routine> m_slots;
    bool m_stepping = false;
    bool m_lookAgain = false;
    std::exception_ptr m_error;
};

}  // namespace

// An empty delegate is replaced by the basic one, because the preload from a URL calls both
// without testing them.
AssetBundlePreloader::AssetBundlePreloader(PreloadListGetRequestHeaderDelegate requestHeader,
                                           HttpResponseHandlingDelegate handling)
    : preloadListGetRequestHeaderDelegate(
          requestHeader ? std::move(requestHeader)
                        : PreloadListGetRequestHeaderDelegate(&BasicRequestHeaderDelegate)),
      httpResponseHandlingDelegate(handling ? std::move(handling)
                                            : HttpResponseHandlingDelegate(&BasicResponseHandlingDelegate)) {}

// The preload list is fetched and judged as the package list is.
Kestro::SharedHeaders AssetBundlePreloader::BasicRequestHeaderDelegate(const std::string& url,
                                                                       Kestro::SharedHeaders header) {
    return AssetBundleListDownloader::BasicRequestHeaderDelegate(url, std::move(header));
}

void AssetBundlePreloader::BasicResponseHandlingDelegate(const std::string& connectionId,
                                                         const Kestro::ResponseHeaders& responseHeader,
                                                         int httpCode, const Kestro::HttpData& data,
                                                         const std::string& errorReason,
                                                         Kestro::SucceededAction succeeded,
                                                         Kestro::FailedAction failed) {
    AssetBundleListDownloader::BasicResponseHandlingDelegate(
        connectionId, responseHeader, httpCode, data, errorReason, std::move(succeeded), std::move(failed));
}

// Waits a frame before it reports, so the caller has its routine in hand before the callback
// comes. The reason is taken by value and so lives as long as the routine does.
AssetBundlePreloader::Routine AssetBundlePreloader::FailOneStepLate(Kestro::PreloadFailed preloadFailed,
                                                                    std::string reason) {
    co_yield NextFrame();
    if (preloadFailed) {
        preloadFailed(-1, reason, KestroStatus());
    }
}

// Rebuilds the pending names from nothing, dropping what an earlier check left. With A in the
// package cache, B in memory and C of size 300 in neither, C alone stays and done gets (1, 300). A
// name listed twice is kept and counted twice.
void AssetBundlePreloader::FillPending(AssetBundleLoader& loader, const PreloadList& preloadList,
                                       Kestro::DownloadSizeDone done) {
    Platform::Assets::PackageCache& cache = Platform::Assets::PackageCache::Instance();
    m_downloadAssetBundleNames.clear();
    std::int64_t total = 0;
    for (const auto& name : preloadList.bundleNames) {
        const AssetBundleInfo info = loader.AssetBundleInfoFromBundleName(name);
        // A name no list knows stays pending; its fetch then fails as not found in any list.
        const bool inCache =
            !AssetBundleInfo::IsEmpty(info) && cache.IsVersionCached(loader.GetAssetBundleDownloadUrl(name),
                                                                     AssetBundleLoader::HashOf(info.hash));
        if (inCache || loader.IsAssetBundleCachedOnMemory(name)) {
            continue;
        }
        m_downloadAssetBundleNames.push_back(name);
        total += info.size;
    }
    if (done) {
        done(static_cast<int>(m_downloadAssetBundleNames.size()), total);
    }
}

// Has no wait on the good path, so the pending names are filled and done is called within the
// routine's first step. The list is shared and stays alive until then; the loader is a plain
// pointer the caller must keep alive.
AssetBundlePreloader::Routine AssetBundlePreloader::CheckDownloadSize(
    AssetBundleLoader* loader, std::shared_ptr<const PreloadList> preloadList, Kestro::DownloadSizeDone done,
    Kestro::PreloadFailed preloadFailed) {
    if (loader == nullptr || !preloadList) {
        Routine fail = FailOneStepLate(std::move(preloadFailed), loader == nullptr ? NO_LOADER : NO_LIST);
        co_yield std::move(fail);
        co_return;
    }
    FillPending(*loader, *preloadList, std::move(done));
}

AssetBundlePreloader::Routine AssetBundlePreloader::shouldContinuePreloading(
    std::vector<std::string> willLoadBundleNames, Kestro::BeforePreloading onBeforePreloading,
    std::shared_ptr<std::optional<bool>> answer) {
    // Shared with both answer callbacks, so the caller may keep them and answer frames later, even
    // after this routine has been dropped.
    auto decision = std::make_shared<std::optional<bool>>();
    if (onBeforePreloading) {
        onBeforePreloading(
            willLoadBundleNames, [decision] { *decision = true; }, [decision] { *decision = false; });
    } else {
        *decision = true;
    }
    // An answer given inside onBeforePreloading costs no frame. If neither callback is ever
    // called, the routine goes on waiting, as there is no time limit.
    while (!decision->has_value()) {
        co_yield NextFrame();
    }
    *answer = **decision;
}

AssetBundlePreloader::Routine AssetBundlePreloader::Preload(
    AssetBundleLoader* loader, std::shared_ptr<const PreloadList> preloadList,
    Kestro::BeforePreloading onBeforePreloading, Kestro::PreloadProgress progress, Kestro::PreloadDone done,
    Kestro::PreloadFailed preloadFailed, Kestro::BundlePreloadFailed bundlePreloadFailed,
    int maxParallelCount) {
    // The first failing test names the reason: with a count of 0 and a null loader, the count is
    // reported.
    const char* refusal = maxParallelCount < 1 ? NO_SLOT
                          : loader == nullptr  ? NO_LOADER
                          : !preloadList       ? NO_LIST
                                               : nullptr;
    if (refusal != nullptr) {
        Routine fail = FailOneStepLate(std::move(preloadFailed), refusal);
        co_yield std::move(fail);
        co_return;
    }

    // The caller may look at what would be fetched and stop here; a stop fetches nothing.
    auto answer = std::make_shared<std::optional<bool>>();
    Routine ask = shouldContinuePreloading(m_downloadAssetBundleNames, std::move(onBeforePreloading), answer);
    co_yield std::move(ask);
    // A refusal by the caller ends in done, not in preloadFailed, and leaves the pending names as
    // they were for a later run.
    if (!answer->value_or(false)) {
        if (done) {
            done();
        }
        co_return;
    }

    // Both counters are shared with the handlers of every package. The total is filled in after
    // the loop, when the queue's length is known, and the handlers read it through the pointer.
    auto fetched = std::make_shared<int>(0);
    auto total = std::make_shared<int>(0);
    std::deque<Routine> queue;
    // A copy is walked, since the success handler erases from the member and another size check
    // may refill it.
    const std::vector<std::string> pending = m_downloadAssetBundleNames;
    for (const auto& name : pending) {
        const AssetBundleInfo info = loader->AssetBundleInfoFromBundleName(name);
        // The size check leaves out packages held in memory, so one found here has usually been
        // loaded since. It is unloaded before its fetch is queued.
        if (loader->IsAssetBundleCachedOnMemory(name)) {
            loader->UnloadOnMemoryAssetBundle(name);
        }
        // Captures this, so the preloader must outlive the run.
        auto succeeded = [this, fetched, total, progress](const std::string& bundleName) {
            ++*fetched;
            if (progress) {
                // Gives a fraction, not a percentage: the first of 4 packages reports 1 * 100 / 4
                // * 0.01 = 0.25. Failed packages are not counted, so with one failure of 4 the
                // last value is 0.75.
                progress(static_cast<double>(*fetched) * 100.0 / static_cast<double>(*total) * 0.01);
            }
            const auto found =
                std::find(m_downloadAssetBundleNames.begin(), m_downloadAssetBundleNames.end(), bundleName);
            // The name may be gone already if another operation refilled the shared list during
            // the run. A package that fails is not erased and stays pending.
            if (found != m_downloadAssetBundleNames.end()) {
                m_downloadAssetBundleNames.erase(found);
            }
        };
        auto failed = [bundlePreloadFailed](const std::string& bundleName, AssetBundleLoadError error,
                                            const std::string& reason, KestroStatus status) {
            if (bundlePreloadFailed) {
                bundlePreloadFailed(bundleName, error, reason, status);
            }
        };
        queue.push_back(loader->LoadAssetBundleThenNotUse(
            name, info.crc, AssetBundleLoader::HashOf(info.hash), false, succeeded, failed, 0));
    }
    *total = static_cast<int>(queue.size());

    // Has to be made as a shared_ptr, since the pass takes weak pointers to itself and the
    // listener below holds one too. The listener therefore does not keep a finished run alive.
    auto slots = std::make_shared<SlotPass>(std::move(queue), maxParallelCount);
    const auto listener =
        std::make_shared<AssetBundleLoader::TransferEnded>([weak = std::weak_ptr<SlotPass>(slots)] {
            if (const auto alive = weak.lock()) {
                alive->TransferEnded();
            }
        });
    loader->AddTransferEndedListener(listener);
    // One pass per frame until no package waits or runs. With nothing pending, the first pass
    // answers false and done follows in the same step.
    while (slots->Frame()) {
        co_yield NextFrame();
    }
    // Reached when packages failed as well: those were told through bundlePreloadFailed, and
    // preloadFailed is not used for them.
    if (done) {
        done();
    }
}

AssetBundlePreloader::Routine AssetBundlePreloader::DownloadPreloadList(
    std::string connectionId, Kestro::SharedHeaders requestHeader, std::string url, ListSucceeded succeeded,
    ListFailed failed, double timeoutSec) {
    // The deadline is taken before the request is sent, so the time spent sending counts against
    // it. It matters when timeoutSec is not 0; with 0 the loop waits for as long as the request
    // takes.
    const std::int64_t deadline = ListDeadlineOf(timeoutSec);
    Platform::CancellationTokenSource abort;
    const Platform::Task<Platform::Net::WebResponse> task = SendListRequest(url, requestHeader, abort);
    AbortUnlessDone release(abort, task);
    while (!task.IsCompleted()) {
        co_yield NextFrame();
        // Completion is tested again after the wait, so a reply that arrived during the last frame
        // wins over a deadline that passed in it.
        if (timeoutSec != 0 && NowTicks() > deadline && !task.IsCompleted()) {
            abort.Cancel();
            failed(connectionId, 408, "timeout to download preload list:" + url,
                   Platform::Net::HttpHeaders());
            co_return;
        }
    }
    // The task ended without a response, so there is no status to pass on and 0 is given in its
    // place.
    if (!task.IsCompletedSuccessfully()) {
        failed(connectionId, 0,
               "the request could not be sent: " + Platform::DescribeException(task.Exception()),
               Platform::Net::HttpHeaders());
        co_return;
    }
    // Refers into the task, which lives until the routine ends, so the callbacks below can read
    // headers and body without a copy.
    const Platform::Net::WebResponse& response = task.Result();
    const int status = static_cast<int>(response.statusCode);
    // Tested before the status, so a network error goes to failed with its own text whatever the
    // status says.
    if (response.isNetworkError) {
        failed(connectionId, status, response.error, response.headers);
    } else if (status >= 200 && status <= 299) {
        succeeded(connectionId, status, response.headers, response.body);
    } else {
        failed(connectionId, status, "failed to download preload list:" + url + " was not downloaded.",
               response.headers);
    }
}

AssetBundlePreloader::Routine AssetBundlePreloader::Preload(
    AssetBundleLoader* loader, std::string listUrl, Kestro::BeforePreloading onBeforePreloading,
    Kestro::PreloadProgress progress, Kestro::PreloadDone done, Kestro::PreloadFailed preloadFailed,
    Kestro::BundlePreloadFailed bundlePreloadFailed, int maxParallelCount, double timeoutSec) {
    // No list can be missing yet, so the count and the loader are what is tested before any
    // request goes out.
    const char* refusal = maxParallelCount < 1 ? NO_SLOT : loader == nullptr ? NO_LOADER : nullptr;
    if (refusal != nullptr) {
        Routine fail = FailOneStepLate(std::move(preloadFailed), refusal);
        co_yield std::move(fail);
        co_return;
    }
    // A fresh id for each call lets the delegates tell apart list downloads that overlap.
    const std::string connectionId = std::string(AssetBundlesSettings::ASSETBUNDLES_PRELOADLIST_PREFIX) +
                                     Platform::Guid::NewGuid().ToString();
    const Kestro::SharedHeaders headers =
        preloadListGetRequestHeaderDelegate(listUrl, std::make_shared<Kestro::HeaderDictionary>());

    // Carries the parsed list out of the callbacks into this routine. It stays empty until parsing
    // has succeeded, which is what the test after the download relies on.
    auto read = std::make_shared<std::shared_ptr<const PreloadList>>();
    // The success callback is given no HTTP status, so the reply's status is left here for it to
    // report if the text cannot be parsed.
    auto replyStatus = std::make_shared<int>(0);
    Kestro::SucceededAction onSucceeded = [read, replyStatus, listUrl, preloadFailed](
                                              const std::string&, const Kestro::HttpData& data) {
        const std::string* text = std::get_if<std::string>(&data);
        try {
            *read = std::make_shared<PreloadList>(PreloadList::FromJson(text ? *text : std::string()));
        } catch (const Platform::Exception& e) {
            const std::string why = "preload list:" + listUrl + " is not usable: " + e.Message();
            Platform::Log::Warning(why);
            // The reply itself was accepted, so the code can be a success code: a 200 with
            // unusable text calls preloadFailed with 200 and the parser's message.
            if (preloadFailed) {
                preloadFailed(*replyStatus, why, KestroStatus());
            }
        }
    };
    Kestro::FailedAction onFailed = [preloadFailed](const std::string&, int code, const std::string& reason,
                                                    KestroStatus status) {
        if (preloadFailed) {
            preloadFailed(code, reason, status);
        }
    };
    ListSucceeded listSucceeded = [this, replyStatus, onSucceeded, onFailed](
                                      const std::string& id, int status,
                                      const Kestro::ResponseHeaders& replyHeaders, const std::string& body) {
        *replyStatus = status;
        // The delegate has the last word on a reply: it gets both callbacks and picks one, so a
        // custom one can refuse a 200.
        httpResponseHandlingDelegate(id, replyHeaders, status, Kestro::HttpData(body), "", onSucceeded,
                                     onFailed);
    };
    // Failures take the same way through the delegate, with an empty body and the reason. It gets
    // the success callback here as well.
    ListFailed listFailed = [this, onSucceeded, onFailed](const std::string& id, int status,
                                                          const std::string& reason,
                                                          const Kestro::ResponseHeaders& replyHeaders) {
        httpResponseHandlingDelegate(id, replyHeaders, status, Kestro::HttpData(std::string()), reason,
                                     onSucceeded, onFailed);
    };
    Routine download =
        DownloadPreloadList(connectionId, headers, listUrl, listSucceeded, listFailed, timeoutSec);
    co_yield std::move(download);
    // No usable list came. The callbacks above are what tells preloadFailed, so the routine ends
    // without reporting again and without calling done.
    if (!*read) {
        co_return;
    }
    // The downloaded list decides what is fetched: it is size-checked first.
    FillPending(*loader, **read, nullptr);
    // The last three callbacks can be moved from here, because the download's handlers work on
    // their own copies of preloadFailed.
    Routine run = Preload(loader, *read, std::move(onBeforePreloading), std::move(progress), std::move(done),
                          std::move(preloadFailed), std::move(bundlePreloadFailed), maxParallelCount);
    co_yield std::move(run);
}

}  // namespace KestroFramework::AssetBundles
