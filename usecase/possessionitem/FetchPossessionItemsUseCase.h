#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/possessionitem/IItem.h"
#include "domain/possessionitem/IRepository.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::PossessionItem {

using ItemList = std::vector<std::shared_ptr<const Domain::PossessionItem::IItem>>;

class FetchPossessionItemsUseCaseOutput {
public:
    const ItemList& Items() const noexcept { return m_items; }
    void SetItems(ItemList items) { m_items = std::move(items); }

private:
    ItemList m_items;
};

// Every item with the quantity held, items not held included (quantity 0).
class FetchPossessionItemsUseCase final
    : public UseCase<FetchPossessionItemsUseCaseOutput,
                     std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit FetchPossessionItemsUseCase(Domain::PossessionItem::IRepository& repositor)
        : m_repository(repositor) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid> input) override;

private:
    Domain::PossessionItem::IRepository& m_repository;
};

}  // namespace VRDA::UseCase::PossessionItem

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PossessionItem::FetchPossessionItemsUseCase::InstanceResult,
    ::VRDA::UseCase::PossessionItem::FetchPossessionItemsUseCase::InstanceProtocol>;
