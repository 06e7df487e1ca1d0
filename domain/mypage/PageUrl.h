#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Mypage {

// A web page a banner or pop-up opens.
struct PageUrl final : ValueObject::OneValue<PageUrl, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Mypage
