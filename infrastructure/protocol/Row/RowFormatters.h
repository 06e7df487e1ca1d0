/*
 * Gives the JSON formatter of each row record a short name and keeps its compiled code in one
 * place. The aliases sit in a namespace that repeats the records' own path below Formatters, and
 * each is just another name for MessageFormatter of one record, so alias and full spelling are
 * interchangeable. The extern declarations after them tell including sources to rely on the
 * instantiations in RowFormatters.cpp. A new record therefore needs four matching entries: its
 * include, its alias, its extern declaration and its definition in that source.
 */
#pragma once

// The formatter of each record of the group, under its own name.

#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"
#include "infrastructure/protocol/Row/ApRow.h"
#include "infrastructure/protocol/Row/BpRow.h"
#include "infrastructure/protocol/Row/EAlbumCardRow.h"
#include "infrastructure/protocol/Row/EContentsActiveRow.h"
#include "infrastructure/protocol/Row/EExchangeHistoryRow.h"
#include "infrastructure/protocol/Row/EMissionProgressRow.h"
#include "infrastructure/protocol/Row/EOutbreakBattleActivateRow.h"
#include "infrastructure/protocol/Row/EOutbreakCurrentEnemyStatusRow.h"
#include "infrastructure/protocol/Row/EUserLoginRow.h"
#include "infrastructure/protocol/Row/RAccountLinkRow.h"
#include "infrastructure/protocol/Row/RCardInfoRow.h"
#include "infrastructure/protocol/Row/RFighterInfoRow.h"
#include "infrastructure/protocol/Row/RShopPurchaseCountRow.h"
#include "infrastructure/protocol/Row/RUserDeviceRow.h"
#include "infrastructure/protocol/Row/RUserItemRow.h"
#include "infrastructure/protocol/Row/RUserRow.h"
#include "infrastructure/protocol/Row/RewardRow.h"

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Row {

using RewardRowFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RewardRow>;
using RCardInfoRowFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RCardInfoRow>;
using ApRowFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::ApRow>;
using BpRowFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::BpRow>;
using RUserRowFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RUserRow>;
using EOutbreakBattleActivateRowFormatter =
    ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
        ::VRDA::Infrastructure::Networking::API::Protocol::Row::EOutbreakBattleActivateRow>;
using RFighterInfoRowFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RFighterInfoRow>;
using EAlbumCardRowFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::EAlbumCardRow>;
using EMissionProgressRowFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::EMissionProgressRow>;
using EContentsActiveRowFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::EContentsActiveRow>;
using EExchangeHistoryRowFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::EExchangeHistoryRow>;
using EOutbreakCurrentEnemyStatusRowFormatter =
    ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
        ::VRDA::Infrastructure::Networking::API::Protocol::Row::EOutbreakCurrentEnemyStatusRow>;
using EUserLoginRowFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::EUserLoginRow>;
using RAccountLinkRowFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RAccountLinkRow>;
using RShopPurchaseCountRowFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RShopPurchaseCountRow>;
using RUserDeviceRowFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RUserDeviceRow>;
using RUserItemRowFormatter = ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RUserItemRow>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Row

// Compiled once, in RowFormatters.cpp, instead of in every file that reads or writes these messages.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RewardRow>;
// Needs its partner in RowFormatters.cpp: with the declaration here and no definition there,
// sources still compile, but the link can fail on unresolved formatter members.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RCardInfoRow>;
// The opposite slip is quieter: with a definition in the source but no declaration here, the
// program still links, and including files go back to instantiating the formatter for themselves.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::ApRow>;
// Covers BpRowFormatter as well, since an alias makes no new type.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::BpRow>;
// These declarations stand outside the namespace of the aliases because an explicit instantiation
// must appear in a namespace that encloses its template. Formatters does not enclose Resolvers,
// while the global namespace does.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RUserRow>;
// The leading :: starts the lookup at the global namespace. Among the aliases above it is
// essential: there a plain VRDA would find the VRDA nested inside Formatters, where the records do
// not live.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::EOutbreakBattleActivateRow>;
// The aliases above do not instantiate anything, as naming a class template specialization leaves
// it untouched. The declarations can therefore follow them and still come before the first real
// use.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RFighterInfoRow>;
// What is held back is the code of the members, not the class: its definition stays visible, so
// callers can create the formatter, and inline members may still be expanded where they are
// called.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::EAlbumCardRow>;
// To drop a record, remove its include, alias, declaration and definition together; one left
// behind names a type that is no longer declared and stops the build.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::EMissionProgressRow>;
// Repeating a declaration like this one is harmless; repeating its definition in the source is
// not.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::EContentsActiveRow>;
// Applies to the formatter of the bare record only. A formatter for an optional or a list of these
// rows would be a different type with an instantiation of its own.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::EExchangeHistoryRow>;
// The order of the declarations has no effect. Keeping it the same as in RowFormatters.cpp lets
// the two lists be compared line by line.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::EOutbreakCurrentEnemyStatusRow>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::EUserLoginRow>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RAccountLinkRow>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RShopPurchaseCountRow>;
// RUserDeviceRow, RUserRow and RUserItemRow are separate types despite their similar names, so
// each has its own entry.
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RUserDeviceRow>;
extern template class ::VRDA::Infrastructure::Networking::API::Resolvers::MessageFormatter<
    ::VRDA::Infrastructure::Networking::API::Protocol::Row::RUserItemRow>;
