#include "tests/e2e/ClientWorld.h"

#include <chrono>
#include <thread>

#include "infrastructure/repository/InstanceResets.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {

using UI::Project::SceneRoot;

ClientWorld::FreshInstances::FreshInstances() {
    Infrastructure::Repository::InstanceResets::ResetAllForTesting();
    SceneRoot::ResetForTesting();
}

ClientWorld::FreshInstances::~FreshInstances() {
    SceneRoot::ResetForTesting();
    Infrastructure::Repository::InstanceResets::ResetAllForTesting();
}

namespace {

Tests::Support::SampleServerFixture::Setup ServerSetup(const ClientWorld::Setup& setup) {
    Tests::Support::SampleServerFixture::Setup server;
    server.tutorialRead = setup.tutorialRead;
    return server;
}

}  // namespace

ClientWorld::ClientWorld(Setup setup)
    : m_dataRoot(m_root / "data"),
      m_assets("VRDA_ASSETS_DIR", VRDA_CLIENT_ASSETS_DIR),
      m_data(m_dataRoot),
      m_connections({}, nullptr),
      m_sample(ServerSetup(setup)),
      m_framework(KestroFramework::Kestro::SaveStaticsForTesting()) {
    App::ClientStartup::Boot(m_host.Loop());
}

ClientWorld::~ClientWorld() {
    // The framework's routines stop while the loop they run on is still there.
    KestroFramework::Kestro::RestoreStaticsForTesting(std::move(m_framework));
}

bool ClientWorld::Until(const std::function<bool()>& predicate, int maxFrames) {
    m_host.RunUntil(
        [this, &predicate] {
            m_trail.Observe();
            m_titleWaits = m_title.Observe();
            if (predicate()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return false;
        },
        maxFrames);
    m_trail.Observe();
    return predicate();
}

bool ClientWorld::UntilScene(const std::string& code, int maxFrames) {
    return Until([this, &code] { return Scene() == code; }, maxFrames);
}

bool ClientWorld::UntilTitleWaits(int maxFrames) {
    return Until([this] { return m_titleWaits; }, maxFrames);
}

std::string ClientWorld::Scene() const {
    const SceneRoot* root = SceneRoot::I();
    return root == nullptr ? std::string() : root->CurrentSceneName();
}

}  // namespace VRDA::EndToEnd
