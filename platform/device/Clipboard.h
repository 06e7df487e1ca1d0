#pragma once

#include <string>

namespace Platform::Device {

// The system clipboard through SDL while its video is running; without a display the text is
// kept in memory, so copy and paste still work within the app.
class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();
};

}  // namespace Platform::Device
