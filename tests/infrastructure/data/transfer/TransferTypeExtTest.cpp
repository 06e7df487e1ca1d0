/*
 * Checks the conversion between the view's and the domain's transfer types in both directions,
 * where Twitter is matched exactly and everything else becomes Line.
 */
#include <gtest/gtest.h>

#include "infrastructure/data/transfer/TransferTypeExt.h"

namespace {

using VRDA::Infrastructure::Data::Transfer::TransferInfoData;
using VRDA::Infrastructure::Data::Transfer::TransferTypeExt;
using View = TransferInfoData::TransferType;
using Domain = VRDA::Domain::Transfer::TransferType;

TEST(TransferTypeExtTest, ViewToDomainTakesAnythingButTwitterForLine) {
    EXPECT_EQ(TransferTypeExt::ConvetInfraToDomain(View::Twitter), Domain::Twitter);
    EXPECT_EQ(TransferTypeExt::ConvetInfraToDomain(View::Line), Domain::Line);
    EXPECT_EQ(TransferTypeExt::ConvetInfraToDomain(static_cast<View>(7)), Domain::Line);
}

// The domain also has User, which the view shows as Line. Converting that back gives Domain::Line,
// so a round trip does not preserve User.
TEST(TransferTypeExtTest, DomainToViewTakesAnythingButTwitterForLine) {
    EXPECT_EQ(TransferTypeExt::ConvertDomainToInfra(Domain::Twitter), View::Twitter);
    EXPECT_EQ(TransferTypeExt::ConvertDomainToInfra(Domain::Line), View::Line);
    EXPECT_EQ(TransferTypeExt::ConvertDomainToInfra(Domain::User), View::Line);
    EXPECT_EQ(TransferTypeExt::ConvertDomainToInfra(static_cast<Domain>(-1)), View::Line);
}

}  // namespace
