#pragma once

#include <optional>
#include <string_view>

#include "infrastructure/protocol/Resolvers/IJsonFormatter.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Networking::API::Resolvers {

// A date-time as the string "yyyy-MM-dd HH:mm:ss": no zone, no fraction (a fraction of a second is
// dropped on writing). Reading takes exactly that form, culture-free, and answers an unspecified
// kind; any other text, null, or a value that is not a string throws FormatException.
class DateTimeFormatter final : public IJsonFormatter<Platform::DateTime> {
public:
    static constexpr std::string_view PATTERN = "yyyy-MM-dd HH:mm:ss";

    void Serialize(Platform::Json::Writer& writer, const Platform::DateTime& value,
                   const CompositeResolver& resolver) const override;
    Platform::DateTime Deserialize(Platform::Json::Value& reader,
                                   const CompositeResolver& resolver) const override;

    static Platform::DateTime Parse(std::string_view text);
};

// null for no value, otherwise as DateTimeFormatter.
class NullableDateTimeFormatter final : public IJsonFormatter<std::optional<Platform::DateTime>> {
public:
    void Serialize(Platform::Json::Writer& writer, const std::optional<Platform::DateTime>& value,
                   const CompositeResolver& resolver) const override;
    std::optional<Platform::DateTime> Deserialize(Platform::Json::Value& reader,
                                                  const CompositeResolver& resolver) const override;
};

}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
