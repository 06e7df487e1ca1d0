/*
 * Packs fixture folders into a temporary root and serves them over HTTP, with faults a test can
 * switch on by path or for all paths. The constructor packs the lists before it starts the server;
 * from then on Handle counts each request, picks its mode and answers from a set text or from a
 * file under the root. Tests change the settings while requests are being handled, so m_mutex
 * guards the maps, counters and flags they share.
 */
#include "tests/support/content/FakeContentServer.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/core/Exceptions.h"
#include "tests/support/TestFolders.h"

namespace VRDA::Tests::Support {
namespace {

// "main_assets" and "2" give "main_assets@2".
std::string Key(const std::string& identity, const std::string& version) {
    return identity + "@" + version;
}

}  // namespace

std::filesystem::path FakeContentServer::DefaultFixture() {
    return PlatformTests::TestFolders::ContentFixture();
}

FakeContentServer::FakeContentServer(std::filesystem::path fixture, std::string version) {
    // Each folder directly inside the fixture becomes a list named after it; loose files are
    // skipped.
    for (const auto& item : std::filesystem::directory_iterator(fixture)) {
        if (item.is_directory()) {
            AddVersion(item.path(), item.path().filename().string(), version);
        }
    }
    // One route takes every GET path, and it is registered before Start so that no request finds
    // it absent.
    m_http.Server().Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    });
    m_http.Start();
}

// Wakes the handlers held by NeverAnswer and Trickle, which would otherwise still be waiting when
// the members they use are torn down.
FakeContentServer::~FakeContentServer() {
    {
        // Set under the mutex, so a handler that has just checked the flag cannot miss the
        // notification.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_released.notify_all();
}

void FakeContentServer::AddVersion(const std::filesystem::path& listFolder, const std::string& identity,
                                   const std::string& version) {
    Platform::Assets::PackageListOptions options;
    options.identity = identity;
    options.version = version;
    // Packing works on files and runs without the lock, so requests go on meanwhile. The target
    // folder must match the layout that ListPath and PackagePath spell out.
    auto packed = Platform::Assets::PackContentFolder(
        listFolder, m_root.Path() / identity / "Android" / version, options);
    std::lock_guard lock(m_mutex);
    // Adding the same identity and version again replaces the earlier entry.
    m_packages[Key(identity, version)] = std::move(packed);
}

std::string FakeContentServer::BaseUrl() const {
    return m_http.Url("");
}

// For "main_assets" and "2": "/main_assets/Android/2/main_assets.json".
std::string FakeContentServer::ListPath(const std::string& identity, const std::string& version) const {
    return "/" + identity + "/Android/" + version + "/" + identity + ".json";
}

std::string FakeContentServer::PackagePath(const std::string& identity, const std::string& package,
                                           const std::string& version) const {
    return "/" + identity + "/Android/" + version + "/" + package;
}

// The lock covers only the lookup, while the reference is used after it. Don't hold the reference
// across an AddVersion of the same identity and version, which replaces the contents.
const std::vector<Platform::Assets::PackedPackage>& FakeContentServer::Packages(
    const std::string& identity, const std::string& version) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_packages.find(Key(identity, version));
    if (found == m_packages.end()) {
        throw Platform::KeyNotFoundException("no packed list " + Key(identity, version));
    }
    return found->second;
}

const Platform::Assets::PackedPackage& FakeContentServer::Package(const std::string& identity,
                                                                  const std::string& package,
                                                                  const std::string& version) const {
    // No lock is taken here, as Packages takes m_mutex itself.
    for (const auto& packed : Packages(identity, version)) {
        if (packed.name == package) {
            return packed;
        }
    }
    throw Platform::KeyNotFoundException("no package " + package + " in " + Key(identity, version));
}

void FakeContentServer::ServeText(const std::string& path, std::string body) {
    std::lock_guard lock(m_mutex);
    m_texts[path] = std::move(body);
}

void FakeContentServer::SetMode(const std::string& path, Mode mode) {
    std::lock_guard lock(m_mutex);
    m_modes[path] = mode;
}

// A mode set for a single path wins over this one: with NotFound for all and Normal for one path,
// only that path is served.
void FakeContentServer::SetModeForAll(Mode mode) {
    std::lock_guard lock(m_mutex);
    m_modeForAll = mode;
}

void FakeContentServer::SetResVersion(std::optional<std::string> value) {
    std::lock_guard lock(m_mutex);
    m_resVersion = std::move(value);
}

int FakeContentServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_counts.find(path);
    // A path never requested counts as 0 and gets no entry.
    return found == m_counts.end() ? 0 : found->second;
}

int FakeContentServer::TotalRequests() const {
    std::lock_guard lock(m_mutex);
    return m_total;
}

void FakeContentServer::Handle(const httplib::Request& request, httplib::Response& response) {
    Mode mode = Mode::Normal;
    {
        std::unique_lock lock(m_mutex);
        // Counted before the mode is chosen, so refused and unanswered requests count too.
        ++m_counts[request.path];
        ++m_total;
        if (const auto found = m_modes.find(request.path); found != m_modes.end()) {
            mode = found->second;
        } else if (m_modeForAll) {
            mode = *m_modeForAll;
        }
        // Set ahead of the early returns, so the 404, 503 and text answers carry the header as
        // well.
        if (m_resVersion) {
            response.set_header("resversion", *m_resVersion);
        }
        if (mode == Mode::NeverAnswer) {
            // Waiting gives up the mutex, so other requests are still served. The 503 is reached
            // only when the server is being destroyed.
            m_released.wait(lock, [this] { return m_stopping; });
            response.status = 503;
            return;
        }
        // Texts are served in Normal mode only. In another mode the request falls through to the
        // files, so a path that has just a text gets a 404.
        if (const auto text = m_texts.find(request.path); text != m_texts.end() && mode == Mode::Normal) {
            response.status = 200;
            response.set_content(text->second, "application/json");
            return;
        }
    }
    // The leading slash is dropped because appending an absolute path would replace the root
    // instead of extending it.
    const auto file = (m_root.Path() / request.path.substr(1)).lexically_normal();
    const std::string relative = file.lexically_relative(m_root.Path()).string();
    std::ifstream in(file, std::ios::binary);
    // A path that climbs out of the root, such as "/../x", is relative to it as "../x" and is
    // answered with 404, like a folder or an absent file.
    if (mode == Mode::NotFound || relative.empty() || relative.rfind("..", 0) == 0 ||
        !std::filesystem::is_regular_file(file) || !in) {
        response.status = 404;
        response.set_content("not found", "text/plain");
        return;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string body = bytes.str();
    // A list is cut in half, so it breaks off in the middle. A package keeps its length and
    // differs in its last byte alone, which the nonzero XOR always changes, so a size check would
    // still pass. An empty body is left as it is.
    if (mode == Mode::WrongCrc && !body.empty()) {
        if (file.extension() == ".json") {
            body.resize(body.size() / 2);
        } else {
            body.back() = static_cast<char>(body.back() ^ 0x5A);
        }
    }
    response.status = 200;
    const char* type = file.extension() == ".json" ? "application/json" : "application/octet-stream";
    if (mode == Mode::Trickle) {
        // Shared with the provider, which the library calls after Handle has returned and its
        // locals are gone.
        auto bytes = std::make_shared<const std::string>(std::move(body));
        response.set_content_provider(
            bytes->size(), type, [this, bytes](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                {
                    std::unique_lock lock(m_mutex);
                    // The wait is both the pacing and the way out: after 100 ms one byte goes out,
                    // while a stopping server ends the transfer with false. A 50-byte file takes
                    // about five seconds.
                    if (m_released.wait_for(lock, std::chrono::milliseconds(100),
                                            [this] { return m_stopping; })) {
                        return false;
                    }
                }
                // The library calls again with offset moved on by the byte written, until the
                // announced size is reached.
                return sink.write(bytes->data() + offset, 1);
            });
        return;
    }
    response.set_content(body, type);
}

}  // namespace VRDA::Tests::Support
