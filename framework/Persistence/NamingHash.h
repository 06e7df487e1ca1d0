#pragma once

#include <string>
#include <string_view>

namespace KestroFramework::Persistence {

// A name for storage made from a text: HMAC-SHA256 keyed with key over input, in standard Base64 (44
// characters) with "/", "+" and "=" each made "_", so it is one plain file name.
std::string NamingHash(std::string_view key, std::string_view input);

}  // namespace KestroFramework::Persistence
