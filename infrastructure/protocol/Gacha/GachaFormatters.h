/*
 * Gives the formatters of the gacha messages readable names and leaves their compilation to one
 * source file. The aliases create no new types: code that uses an alias and code that names the
 * MessageFormatter specialization share one instantiation. A new gacha record therefore needs its
 * include, an alias, an extern line here and a matching definition in GachaFormatters.cpp.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Gacha/GachaDrawPostRequest.h"
#include "infrastructure/protocol/Gacha/GachaDrawPostResponse.h"
#include "infrastructure/protocol/Gacha/GachaDrawselectPostRequest.h"
#include "infrastructure/protocol/Gacha/GachaDrawselectPostResponse.h"
#include "infrastructure/protocol/Gacha/GachaListGetResponse.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Gacha {

namespace Messages = ::VRDA::Infrastructure::Networking::API::Protocol::Gacha;
// The leading :: matters. This namespace has a second VRDA nested inside Formatters, and an
// unqualified VRDA would find that one first and follow the wrong branch. Formatter and Messages
// are local to this group's namespace, so the same names in ItemFormatters.h do not collide.
template <class T>
using Formatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<T>;

using GachaListGetResponseFormatter = Formatter<Messages::GachaListGetResponse>;
using GachaListGetResponse_GachaStepUpFormatter = Formatter<Messages::GachaListGetResponse::GachaStepUp>;
using GachaListGetResponse_GachaHistoryFormatter = Formatter<Messages::GachaListGetResponse::GachaHistory>;
using GachaDrawPostRequestFormatter = Formatter<Messages::GachaDrawPostRequest>;
using GachaDrawPostResponseFormatter = Formatter<Messages::GachaDrawPostResponse>;
using GachaDrawPostResponse_CardFormatter = Formatter<Messages::GachaDrawPostResponse::Card>;
using GachaDrawselectPostRequestFormatter = Formatter<Messages::GachaDrawselectPostRequest>;
using GachaDrawselectPostResponseFormatter = Formatter<Messages::GachaDrawselectPostResponse>;
using GachaDrawselectPostResponse_CardPostResponseFormatter =
    Formatter<Messages::GachaDrawselectPostResponse::CardPostResponse>;
using GachaDrawselectPostResponse_ItemPostResponseFormatter =
    Formatter<Messages::GachaDrawselectPostResponse::ItemPostResponse>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Gacha

// Compiled once, in GachaFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaListGetResponse>;
// These declarations stand at global scope because an explicit instantiation must be placed in a
// namespace that encloses its template, and the Formatters namespace does not enclose Resolvers.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaListGetResponse::GachaStepUp>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaListGetResponse::GachaHistory>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaDrawPostRequest>;
// The reply also holds Row::RewardRow elements; that record belongs to the Row namespace, and its
// formatter is not in this list.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaDrawPostResponse>;
// Card needs a line of its own: the one for GachaDrawPostResponse covers that specialization's
// members, not the formatter of the elements in its Cards list.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaDrawPostResponse::Card>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaDrawselectPostRequest>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaDrawselectPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaDrawselectPostResponse::CardPostResponse>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Gacha::GachaDrawselectPostResponse::ItemPostResponse>;
