#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Album {

// The caption of an album voice.
struct AlbumCaption final : ValueObject::OneValue<AlbumCaption, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Album
