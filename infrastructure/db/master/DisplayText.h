#pragma once

#include <string>
#include <string_view>

namespace VRDA::Infrastructure::DB::Master {

// The text as the screens show it: master texts write a line break as the two characters
// backslash and "n".
std::string DisplayText(std::string_view stored);

}  // namespace VRDA::Infrastructure::DB::Master
