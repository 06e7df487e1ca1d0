/*
 * Creates a uniquely named directory with mkdtemp and removes its whole tree on destruction.
 */
#include "tests/support/db/TempDirectory.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "platform/core/Exceptions.h"

namespace VRDA::Tests::Support {

TempDirectory::TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vrda-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so pattern holds the real path
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw Platform::IOException("cannot create a temporary directory");
    }
    m_path = pattern;
}

TempDirectory::~TempDirectory() {
    // The error_code overload reports failures here rather than throwing from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace VRDA::Tests::Support
