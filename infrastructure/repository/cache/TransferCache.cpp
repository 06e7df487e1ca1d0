#include "infrastructure/repository/cache/TransferCache.h"

#include <utility>

#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"

namespace VRDA::Infrastructure::Repository::Cache {

namespace {
using Domain::System::IResult;
using Domain::System::Result;
using Domain::Transfer::LinkToken;
using Domain::Transfer::TransferType;
using Impl = TransferCache::TransferCacheImpl;
}  // namespace

TransferCache::TransferCacheImpl& TransferCache::Instance() {
    static LazyInstance<TransferCacheImpl> instance("TransferCache",
                                                    [] { return std::make_shared<TransferCacheImpl>(); });
    return instance.Get();
}

Platform::Task<IResult<LinkToken>> Impl::RegisterLineOpenId(LinkToken openId) {
    m_cache.insert_or_assign(LineOpenIdKey, openId);
    return Platform::Tasks::FromResult(Result::Success(std::move(openId)));
}

Platform::Task<IResult<LinkToken>> Impl::RegisterTwitterOpenId(LinkToken openId) {
    m_cache.insert_or_assign(TwitterOpenIdKey, openId);
    return Platform::Tasks::FromResult(Result::Success(std::move(openId)));
}

Platform::Task<IResult<LinkToken>> Impl::LoadOpenId(TransferType transferType) {
    const std::string* key = transferType == TransferType::Line      ? &LineOpenIdKey
                             : transferType == TransferType::Twitter ? &TwitterOpenIdKey
                                                                     : nullptr;
    if (key) {
        if (const auto held = m_cache.find(*key); held != m_cache.end()) {
            return Platform::Tasks::FromResult(Result::Success(LinkToken(held->second)));
        }
    }
    return Platform::Tasks::FromResult(Result::Unexpected<LinkToken>());
}

void Impl::Dispose() {
    m_cache.clear();
}

}  // namespace VRDA::Infrastructure::Repository::Cache
