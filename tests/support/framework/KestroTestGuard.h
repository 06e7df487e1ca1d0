#pragma once

#include <filesystem>
#include <memory>

#include "framework/Kestro.h"
#include "tests/support/db/TempDirectory.h"

namespace VRDA::Tests::Support {

// Installs a framework object over a temporary folder (or a given one) as the process's instance, and
// when it goes, stops the framework's routines, releases every framework made meanwhile and puts back
// every static of the framework: the instance, the test switches, the native observers, the file
// faults. With a frame loop current (a HeadlessHost made before the guard) the framework runs on the
// loop's dispatcher object; without one it runs on an EditorUpdator that the test pumps.
class KestroTestGuard {
public:
    KestroTestGuard();
    explicit KestroTestGuard(std::filesystem::path basePath);
    ~KestroTestGuard();
    KestroTestGuard(const KestroTestGuard&) = delete;
    KestroTestGuard& operator=(const KestroTestGuard&) = delete;

    KestroFramework::Kestro& Framework() const;
    const std::filesystem::path& BasePath() const noexcept { return m_basePath; }

private:
    std::shared_ptr<KestroFramework::Kestro::StaticsForTesting> m_saved;
    std::unique_ptr<TempDirectory> m_temporary;
    std::filesystem::path m_basePath;
};

}  // namespace VRDA::Tests::Support
