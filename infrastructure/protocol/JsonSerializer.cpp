/*
 * Gives each thread its own parser, built on first use and kept until the thread ends.
 */
#include "infrastructure/protocol/JsonSerializer.h"

namespace VRDA::Infrastructure::Networking {

Platform::Json::Reader& JsonSerializer::ThreadReader() {
    thread_local Platform::Json::Reader reader;
    return reader;
}

}  // namespace VRDA::Infrastructure::Networking
