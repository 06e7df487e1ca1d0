#include "infrastructure/repository/TransferRepository.h"

#include <string>
#include <utility>
#include <vector>

#include "domain/crystal/CrystalFactory.h"
#include "domain/system/Platform.h"
#include "domain/system/Result.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/net/NotYetAuthorizedVRDAServerHttpClient.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/net/endpoint/Account.h"
#include "infrastructure/protocol/Account/AccountFormatters.h"
#include "infrastructure/protocol/Account/TransferLinkExt.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/PlayerRankRow.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/cache/TransferCache.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository {

namespace {

namespace Transfer = Domain::Transfer;
namespace Messages = Networking::API::Protocol::Account;
using Domain::System::IResult;
using Domain::System::Result;
using Domain::System::Handling::ErrorCode;
using Networking::API::EndPoint::Account;
using Transfer::TransferType;
using Impl = TransferRepository::TransferRepositoryImpl;
using HeaderInfo = std::shared_ptr<const Transfer::IUserHeaderInfo>;

constexpr std::int32_t PasswordLink =
    static_cast<std::int32_t>(TransferRepository::TransferTypeValue::IDPassword);

// Domain to wire for the check, the cancel and the real external take-over: LINE, or Twitter.
std::int32_t ConvertTransferType(TransferType type) {
    return static_cast<std::int32_t>(type == TransferType::Line
                                         ? TransferRepository::TransferTypeValue::Line
                                         : TransferRepository::TransferTypeValue::Twitter);
}

// Wire to domain for the cancel reply.
TransferType ConvertTransferTypeInt(std::int32_t value) {
    return value == static_cast<std::int32_t>(TransferRepository::TransferTypeValue::Line)
               ? TransferType::Line
               : TransferType::Twitter;
}

// Wire to domain for the linked-state reply.
TransferType ConvertLinkedType(std::int32_t value) {
    switch (static_cast<TransferRepository::TransferTypeValue>(value)) {
        case TransferRepository::TransferTypeValue::Twitter:
            return TransferType::Twitter;
        case TransferRepository::TransferTypeValue::Line:
            return TransferType::Line;
        default:
            throw Platform::NotImplementedException("account link type " + std::to_string(value));
    }
}

// The rank of a total experience; none covering it is broken master data.
Domain::Player::Rank RankOf(const DB::DatabaseHandle& master, std::int64_t totalExp) {
    const auto ranks = ReadPlayerRanks(master);
    const DB::Master::UserRank* row = FindPlayerRank(ranks, totalExp);
    if (!row) {
        throw Platform::InvalidOperationException("no player rank holds experience " +
                                                  std::to_string(totalExp));
    }
    return Domain::Player::Rank(row->Rank);
}

std::string PasswordToken(const std::string& idHash, const Transfer::Password& password) {
    return idHash + "@" + password.Value();
}

Messages::UserAccountLinkTakeOverPostRequest TakeOverRequest(std::int32_t force, std::int32_t linkType,
                                                             std::string token) {
    Messages::UserAccountLinkTakeOverPostRequest request;
    request.Force = force;
    request.AccountLinkType = linkType;
    request.Token = std::move(token);
    request.Platform = Domain::System::Platform::Number;
    return request;
}

}  // namespace

Domain::Transfer::IRepository& TransferRepository::Instance() {
    static LazyInstance<Transfer::IRepository> instance("TransferRepository", [] {
        return std::make_shared<TransferRepositoryImpl>(
            Networking::VRDAServerHttpClientWithAuth::Instance(),
            Networking::NotYetAuthorizedVRDAServerHttpClient::Instance(), Cache::TransferCache::Instance(),
            SaveData::SaveDataConnection::Instance());
    });
    return instance.Get();
}

Platform::Task<IResult<Transfer::RegisterResult>> Impl::Register(TransferType transferType) {
    auto loading = m_transferCache.LoadOpenId(transferType);
    const auto held = co_await loading;
    if (const auto* failure = held.AsFailure()) {
        co_return Result::Failure<Transfer::RegisterResult>(*failure);
    }
    auto registering =
        SendRegistration(static_cast<std::int32_t>(transferType), held.AsSuccess()->Result().Value());
    const auto registered = co_await registering;
    co_return registered;
}

Platform::Task<IResult<HeaderInfo>> Impl::TransferUserDataByExternalService(Transfer::LinkToken token,
                                                                            TransferType type) {
    auto looking = LookUp(m_httpClient, static_cast<std::int32_t>(type), token.Value());
    const auto found = co_await looking;
    co_return found;
}

Platform::Task<IResult<HeaderInfo>> Impl::FindTransferUserDataByAuthInfo(UserInfo userInfo) {
    auto looking =
        LookUp(m_notYetAuthHttpClient, PasswordLink, PasswordToken(userInfo.first.Value(), userInfo.second));
    const auto found = co_await looking;
    co_return found;
}

Platform::Task<IResult<std::optional<Transfer::FindTransferUserDataTransferTypeResult>>>
Impl::FindTransferUserDataTransferType(TransferType transferType, Transfer::LinkToken token) {
    Messages::UserAccountLinkCheckGetRequest request;
    request.AccountLinkType = ConvertTransferType(transferType);
    request.Token = token.Value();
    return ServerCall::PostWithMaster<Messages::UserAccountLinkCheckGetResponse>(
        m_httpClient, Account::AccountlinkCheck, request,
        [](const Messages::UserAccountLinkCheckGetResponse& reply, const DB::DatabaseHandle& master)
            -> std::optional<Transfer::FindTransferUserDataTransferTypeResult> {
            if (!reply.Others) {
                return std::nullopt;
            }
            Transfer::FindTransferUserDataTransferTypeResult result;
            result.SetRank(RankOf(master, reply.Others->TotalExp));
            result.SetName(Domain::Player::Name(reply.Others->UserName.value_or(std::string())));
            return result;
        });
}

Platform::Task<IResult<Transfer::FetchTransferDataResult>> Impl::FetchTransferData() {
    return ServerCall::Get<Messages::UserAccountLinkGetResponse>(
        m_httpClient, Account::AccountLink, [](const Messages::UserAccountLinkGetResponse& reply) {
            Transfer::TransferStateRecord::StateMap state;
            for (const auto& link : reply.Links.value_or(
                     std::vector<Messages::UserAccountLinkGetResponse::LinksGetResponse>{})) {
                if (link.AccountLinkType != PasswordLink) {
                    state.Add(ConvertLinkedType(link.AccountLinkType), link.Status == 1);
                }
            }
            Transfer::FetchTransferDataResult result;
            result.SetTransferState(std::move(state));
            return result;
        });
}

Platform::Task<IResult<bool>> Impl::TransferByUserIdPassword(UserInfo userInfo) {
    auto taking = TakeOver(PasswordLink, PasswordToken(userInfo.first.Value(), userInfo.second));
    const auto taken = co_await taking;
    co_return taken;
}

Platform::Task<IResult<TransferType>> Impl::TransferByExternalAccount(TransferType transferType,
                                                                      Transfer::LinkToken token) {
    auto taking = TakeOver(ConvertTransferType(transferType), token.Value());
    const auto taken = co_await taking;
    if (const auto* failure = taken.AsFailure()) {
        co_return Result::Failure<TransferType>(*failure);
    }
    co_return Result::Success(transferType);
}

Platform::Task<IResult<Transfer::RegistTransferPasssordResult>> Impl::RegistTransferPasssord(
    Transfer::Password password) {
    auto loading = m_saveDataConnection.Load();
    const SaveData::Data saved = co_await loading;
    auto registering =
        SendRegistration(PasswordLink, PasswordToken(saved.UserHash.value_or(std::string()), password));
    const auto registered = co_await registering;
    if (const auto* failure = registered.AsFailure()) {
        co_return Result::Failure<Transfer::RegistTransferPasssordResult>(*failure);
    }
    Transfer::RegistTransferPasssordResult result;
    result.SetIdHash(registered.AsSuccess()->Result().IdHash());
    result.SetTransferTypes(registered.AsSuccess()->Result().TransferTypes());
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Transfer::UnRegistTransfer>> Impl::UnRegistTransfer(TransferType transferType) {
    Messages::UserAccountLinkCancelPostRequest request;
    request.AccountLinkType = ConvertTransferType(transferType);
    return ServerCall::Post<Messages::UserAccountLinkCancelPostResponse>(
        m_httpClient, Account::AccountlinkCacel, request,
        [](const Messages::UserAccountLinkCancelPostResponse& reply) {
            Transfer::TransferStateRecord::StateMap state;
            for (const auto& link : reply.Links.value_or(
                     std::vector<Messages::UserAccountLinkCancelPostResponse::LinksGetResponse>{})) {
                if (link.AccountLinkType != PasswordLink) {
                    state.Add(ConvertTransferTypeInt(link.AccountLinkType), link.Status != 0);
                }
            }
            Transfer::UnRegistTransfer result;
            result.SetTransferState(std::move(state));
            return result;
        });
}

Platform::Task<IResult<Transfer::RegisterResult>> Impl::SendRegistration(std::int32_t linkType,
                                                                         std::string token) {
    Messages::UserAccountLinkRegisterPostRequest request;
    request.AccountLinkType = linkType;
    request.Token = std::move(token);
    auto sent = ServerCall::Post<Messages::UserAccountLinkRegisterPostResponse>(
        m_httpClient, Account::AccountlinkRegister, request);
    auto loading = m_saveDataConnection.Load();
    Platform::Task<void> both = Platform::Tasks::WhenAll(sent, loading);
    co_await both;
    const auto reply = sent.Result();
    if (const auto* failure = reply.AsFailure()) {
        co_return Result::Failure<Transfer::RegisterResult>(*failure);
    }
    std::vector<Transfer::TransferTypesRecord::TransferTypeResult> types;
    for (const auto& link : reply.AsSuccess()->Result().Links.value_or(
             std::vector<Messages::UserAccountLinkRegisterPostResponse::LinksGetResponse>{})) {
        const auto [type, linked] = Messages::TransferLinkExt::Convert(link);
        Transfer::TransferTypesRecord::TransferTypeResult entry;
        entry.SetType(type);
        entry.SetFlag(linked);
        types.push_back(entry);
    }
    Transfer::RegisterResult result;
    result.SetIdHash(Domain::Login::UserIdHash(loading.Result().UserHash.value_or(std::string())));
    result.SetTransferTypes(std::move(types));
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<HeaderInfo>> Impl::LookUp(Networking::IHttpClient& client, std::int32_t linkType,
                                                 std::string token) {
    auto sent = ServerCall::PostWithMaster<Messages::UserAccountLinkTakeOverPostResponse>(
        client, Account::AccountlinkTakeOver, TakeOverRequest(0, linkType, std::move(token)),
        [](const Messages::UserAccountLinkTakeOverPostResponse& reply,
           const DB::DatabaseHandle& master) -> std::optional<HeaderInfo> {
            if (!reply.Account) {
                return std::nullopt;
            }
            const auto& account = *reply.Account;
            return Transfer::UserHeaderInfoFactory::Create(
                Domain::Login::UserIdHash(reply.UserId.value_or(std::string())),
                Domain::Player::Name(account.UserName.value_or(std::string())),
                RankOf(master, account.TotalExp),
                Domain::Crystal::CrystalFactory::Create(Domain::Crystal::Quantity(account.Crystal.Paid),
                                                        Domain::Crystal::Quantity(account.Crystal.Free)));
        });
    const auto found = co_await sent;
    if (const auto* failure = found.AsFailure()) {
        co_return Result::Failure<HeaderInfo>(*failure);
    }
    if (!found.AsSuccess()->Result()) {
        co_return Result::Failure<HeaderInfo>(ErrorCode::E11000008);
    }
    co_return Result::Success(HeaderInfo(*found.AsSuccess()->Result()));
}

Platform::Task<IResult<bool>> Impl::TakeOver(std::int32_t linkType, std::string token) {
    auto sent = ServerCall::PostWithMaster<Messages::UserAccountLinkTakeOverPostResponse>(
        m_notYetAuthHttpClient, Account::AccountlinkTakeOver, TakeOverRequest(1, linkType, std::move(token)),
        [](Messages::UserAccountLinkTakeOverPostResponse reply, const DB::DatabaseHandle&) { return reply; });
    const auto taken = co_await sent;
    if (const auto* failure = taken.AsFailure()) {
        co_return Result::Failure<bool>(*failure);
    }
    const auto& reply = taken.AsSuccess()->Result();
    if (!reply.Account) {
        co_return Result::Failure<bool>(ErrorCode::E11000008);
    }
    // A whole new record, as user creation writes it: every local setting back at its default.
    const SaveData::Data record(reply.UserId, reply.AuthKey, std::vector<SaveData::Data::TutorialType>{},
                                false, false, true, std::nullopt, Platform::DateTime::MinValue(),
                                std::nullopt);
    const SaveData::Data written = m_saveDataConnection.Save(record);
    co_return Result::Success(written.UserHash == reply.UserId && written.AuthKey == reply.AuthKey);
}

}  // namespace VRDA::Infrastructure::Repository
