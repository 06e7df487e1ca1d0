/*
 * Gives each present box record a named formatter type and declares that its code is compiled
 * elsewhere. The names are aliases of MessageFormatter, so an alias and the type
 * APIProtocolResolver makes for a record are the same. Including this header brings in the record
 * definitions, which the formatters need complete.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/PresentBox/PresentBoxHistoryGetResponse.h"
#include "infrastructure/protocol/PresentBox/PresentBoxListGetResponse.h"
#include "infrastructure/protocol/PresentBox/PresentBoxReceivePostRequest.h"
#include "infrastructure/protocol/PresentBox/PresentBoxReceivePostResponse.h"
#include "infrastructure/protocol/PresentBox/PresentBoxStateGetResponse.h"
#include "infrastructure/protocol/PresentBox/PresentListRow.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    PresentBox {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::PresentBox;
// The leading :: matters here: inside this namespace a plain VRDA finds the one nested in
// Formatters, which has no Resolvers below it.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using PresentListRowFormatter = Formatter<Messages::PresentListRow>;
using PresentBoxListGetResponseFormatter = Formatter<Messages::PresentBoxListGetResponse>;
using PresentBoxHistoryGetResponseFormatter = Formatter<Messages::PresentBoxHistoryGetResponse>;
using PresentBoxReceivePostRequestFormatter = Formatter<Messages::PresentBoxReceivePostRequest>;
using PresentBoxReceivePostResponse_ErrorPostResponseFormatter =
    Formatter<Messages::PresentBoxReceivePostResponse::ErrorPostResponse>;
using PresentBoxReceivePostResponseFormatter = Formatter<Messages::PresentBoxReceivePostResponse>;
using PresentBoxStateGetResponseFormatter = Formatter<Messages::PresentBoxStateGetResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::PresentBox

// Compiled once, in PresentBoxFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::PresentBox::PresentListRow>;
// These declarations stand at global scope because an explicit instantiation must appear in a
// namespace that encloses its template, and the Formatters namespace above does not enclose
// Resolvers.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::PresentBox::PresentBoxListGetResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::PresentBox::PresentBoxHistoryGetResponse>;
// Instantiating the class covers both Serialize and Deserialize, so the request can be read as
// well as written.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::PresentBox::PresentBoxReceivePostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::PresentBox::PresentBoxReceivePostResponse::
        ErrorPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::PresentBox::PresentBoxReceivePostResponse>;
// A record added to the group needs a line here and its counterpart in PresentBoxFormatters.cpp.
// Lists of records need neither, as ListFormatter serves them.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::PresentBox::PresentBoxStateGetResponse>;
