#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Gacha {

// The name of a group's banner picture.
struct BannerImageName final : ValueObject::OneValue<BannerImageName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Gacha
