/*
 * Holds the single compiled copy of the log message's formatter.
 */
#include "infrastructure/protocol/Log/LogFormatters.h"

template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Log::OutputPostRequest>;
