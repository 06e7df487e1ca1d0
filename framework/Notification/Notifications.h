#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/OrderedMap.h"

namespace KestroFramework::Notification {

// The kinds of native event the framework listens to.
enum class Notification { URLScheme = 0 };

// Links of the app's own URL scheme: the query parameters of a link that started the app (left in
// the hand-over file) or that arrives while it runs (the native event "URLScheme") reach one
// receiver. Main thread only.
class Notifications {
public:
    enum class FilePath { URLSchemeFile = 0 };

    using Parameters = Platform::OrderedMap<std::string, std::string>;
    using Handler = std::function<void(const std::string&)>;
    using ObserverMethod = std::function<void(const std::string& kind, Handler handler)>;

    static constexpr const char* URL_SCHEME_EVENT = "URLScheme";
    static constexpr const char* URL_SCHEME_FILE = "URLSchemeFile";

    // observerMethod registers a handler for a native event kind (the dispatcher's); the hand-over
    // file lies in persistentDataPath.
    Notifications(ObserverMethod observerMethod, std::filesystem::path persistentDataPath);

    // Replaces the receiver. A link left in the hand-over file is delivered (and the file deleted)
    // before this returns; each later link event deletes the file too.
    void SetURLSchemeReceiver(std::function<void(const Parameters&)> onURLScheme);
    // The pairs of "scheme://name?k=v&k2=v2" ("%3F", "%3D", "%26" read as "?", "=", "&"); a later key
    // replaces an earlier one. Anything else gives fewer pairs or none; it never fails.
    static Parameters ReadURLScheme(const std::string& url);
    // Writes the hand-over file as the platform side does for a link that started the app.
    void Debug_WriteURLScheme(const std::string& rawParam) const;

    // The platform side: a link the app was started with goes to the hand-over file of
    // persistentDataPath; one that arrives while it runs becomes the native event.
    static void WriteHandOverFile(const std::filesystem::path& persistentDataPath, const std::string& link);
    static void DeliverLink(const std::string& link);

    std::filesystem::path HandOverFile() const { return m_persistentDataPath / URL_SCHEME_FILE; }
    // Far past any link a player is sent.
    static constexpr std::size_t MAX_HAND_OVER_BYTES = 64 * 1024;

private:
    ObserverMethod observerMethod;
    std::filesystem::path m_persistentDataPath;
};

}  // namespace KestroFramework::Notification
