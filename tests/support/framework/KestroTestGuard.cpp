/*
 * Saves the framework's statics, boots a fresh instance over a folder, and puts the statics back
 * on destruction.
 */
#include "tests/support/framework/KestroTestGuard.h"

#include "framework/Persistence/Files/FilePersistence.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Tests::Support {

using KestroFramework::Kestro;
using KestroFramework::Persistence::Files::FilePersistence;

// m_saved is declared first, so the old statics are captured before TestEntryPoint replaces the
// instance.
KestroTestGuard::KestroTestGuard()
    : m_saved(Kestro::SaveStaticsForTesting()), m_temporary(std::make_unique<TempDirectory>()) {
    m_basePath = m_temporary->Path();
    Kestro::TestEntryPoint(m_basePath.string());
}

// m_temporary stays null here, so the given folder is left in place afterwards.
KestroTestGuard::KestroTestGuard(std::filesystem::path basePath)
    : m_saved(Kestro::SaveStaticsForTesting()), m_basePath(std::move(basePath)) {
    Kestro::TestEntryPoint(m_basePath.string());
}

KestroTestGuard::~KestroTestGuard() {
    // Runs in the body, before the members go, so a temporary folder still exists while the
    // framework is stopped.
    Kestro::RestoreStaticsForTesting(std::move(m_saved));
    FilePersistence::FailNextWriteForTesting(FilePersistence::WriteStep::None);
}

Kestro& KestroTestGuard::Framework() const {
    if (Kestro::kestro == nullptr) {
        throw Platform::NullReferenceException("Kestro is null.");
    }
    return *Kestro::kestro;
}

}  // namespace VRDA::Tests::Support
