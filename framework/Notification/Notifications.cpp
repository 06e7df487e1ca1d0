/*
 * Receives links that open the app, both while it runs and from a file left for it at start.
 * SetURLSchemeReceiver registers an observer for live links and then looks once for the hand-over
 * file; both routes pass through ReadURLScheme, which turns the link into parameters.
 * WriteHandOverFile produces that file with the query characters escaped, and ReadURLScheme undoes
 * the escaping. DeliverLink sends a live link under the event name the observer listens to.
 */
#include "framework/Notification/Notifications.h"

#include <fstream>

#include "framework/KestroMainthreadDispatcher.h"
#include "platform/core/BoundedRead.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace KestroFramework::Notification {

namespace {

std::vector<std::string> SplitAll(const std::string& text, char separator) {
    return Platform::Text::Split(text, separator);
}

void DeleteIfExists(const std::filesystem::path& file) {
    // The error_code overload keeps a missing file or a failed removal from throwing.
    std::error_code error;
    std::filesystem::remove(file, error);
}

}  // namespace

Notifications::Notifications(ObserverMethod observerMethod, std::filesystem::path persistentDataPath)
    : observerMethod(std::move(observerMethod)), m_persistentDataPath(std::move(persistentDataPath)) {}

// May call onURLScheme before it returns, when a hand-over file is waiting, so the receiver must
// be ready by then.
void Notifications::SetURLSchemeReceiver(std::function<void(const Parameters&)> onURLScheme) {
    const std::filesystem::path file = HandOverFile();
    if (observerMethod) {
        observerMethod(URL_SCHEME_EVENT, [file, onURLScheme](const std::string& data) {
            // A live link makes a waiting file obsolete; left in place, it would be delivered as a
            // second link at the next registration.
            DeleteIfExists(file);
            if (onURLScheme) {
                onURLScheme(ReadURLScheme(data));
            }
        });
    }
    // Whatever stands there is read at most to a link's length: a FIFO, a device or a huge file in its
    // place holds no link this app was started with.
    Platform::BoundedRead handOver = Platform::BoundedRead::Of(file, MAX_HAND_OVER_BYTES);
    if (handOver.outcome == Platform::BoundedRead::Outcome::Absent) {
        return;
    }
    if (handOver.outcome != Platform::BoundedRead::Outcome::Read) {
        Platform::Log::Warning("the link hand-over file is no link and is passed over");
        if (handOver.outcome == Platform::BoundedRead::Outcome::TooLarge) {
            DeleteIfExists(file);
        }
        return;
    }
    // Removed before the callback runs, so the link is not delivered again if the callback throws
    // or registers a receiver anew.
    DeleteIfExists(file);
    if (onURLScheme) {
        onURLScheme(ReadURLScheme(handOver.bytes));
    }
}

// Reads only the third slash-separated piece. From "a/b/c%3Fk%3Dv%26n%3D2" it takes
// "c%3Fk%3Dv%26n%3D2", unescapes it to "c?k=v&n=2" and returns k = v and n = 2. A link with too
// few pieces or no query gives empty parameters, not an error.
Notifications::Parameters Notifications::ReadURLScheme(const std::string& url) {
    Parameters parameters;
    const std::vector<std::string> parts = SplitAll(url, '/');
    if (parts.size() < 3) {
        return parameters;
    }
    std::string nameAndQuery = parts[2];
    nameAndQuery = Platform::Text::Replace(nameAndQuery, "%3F", "?");
    nameAndQuery = Platform::Text::Replace(nameAndQuery, "%3D", "=");
    nameAndQuery = Platform::Text::Replace(nameAndQuery, "%26", "&");
    const std::vector<std::string> query = SplitAll(nameAndQuery, '?');
    if (query.size() < 2) {
        return parameters;
    }
    for (const std::string& piece : SplitAll(query[1], '&')) {
        const std::vector<std::string> pair = SplitAll(piece, '=');
        // A piece without "=" is skipped, and a value ends at a further "=": "k=a=b" gives k =
        // "a".
        if (pair.size() >= 2) {
            parameters.Set(pair[0], pair[1]);
        }
    }
    return parameters;
}

void Notifications::WriteHandOverFile(const std::filesystem::path& persistentDataPath,
                                      const std::string& link) {
    // Only these three characters are escaped, matching the three replacements in ReadURLScheme; a
    // change to one side needs the same change to the other.
    std::string escaped = Platform::Text::Replace(link, "?", "%3F");
    escaped = Platform::Text::Replace(escaped, "=", "%3D");
    escaped = Platform::Text::Replace(escaped, "&", "%26");
    std::error_code error;
    // The error is not examined here, because a directory that could not be made shows up as a
    // stream that failed to open and leads to the exception below.
    std::filesystem::create_directories(persistentDataPath, error);
    std::ofstream out(persistentDataPath / URL_SCHEME_FILE, std::ios::binary | std::ios::trunc);
    out << escaped << '\n';
    if (!out) {
        throw Platform::IOException("the url scheme hand-over file cannot be written in " +
                                    persistentDataPath.string());
    }
}

void Notifications::Debug_WriteURLScheme(const std::string& rawParam) const {
    WriteHandOverFile(m_persistentDataPath, rawParam);
}

void Notifications::DeliverLink(const std::string& link) {
    KestroMainthreadDispatcher::SendNativeMessage(std::string(URL_SCHEME_EVENT) + ":" + link);
}

}  // namespace KestroFramework::Notification
