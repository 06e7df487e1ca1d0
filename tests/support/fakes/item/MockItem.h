#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "domain/item/IItem.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// A master item whose answers a test scripts.
class MockItem : public Domain::Item::IItem {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockItem();
    ~MockItem() override;

    MOCK_METHOD(Domain::Item::ItemId, Id, (), (const, override));
    MOCK_METHOD(const GroupMap&, Types, (), (const, override));
    MOCK_METHOD(const Domain::Item::Name&, Name, (), (const, override));
    MOCK_METHOD(const Domain::Item::Description&, Description, (), (const, override));
    MOCK_METHOD(const std::shared_ptr<const Domain::Item::IExpirationAt>&, ExpirationAt, (),
                (const, override));
    MOCK_METHOD(Domain::Item::UseEffect, UseEffect, (), (const, override));
    MOCK_METHOD(Domain::Item::EffectValue, EffectValue, (), (const, override));
    MOCK_METHOD(const Domain::ResourceCode&, ResourceCode, (), (const, override));
    MOCK_METHOD(bool, Equals, (const Domain::Item::IItem& other), (const, override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockItem);
