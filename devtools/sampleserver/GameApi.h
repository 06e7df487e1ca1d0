#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "infrastructure/protocol/JsonSerializer.h"

namespace VRDA::DevTools::SampleServer {

class SampleWorld;
struct SampleServerOptions;

// What one game-API handler answers: a status and a JSON body.
struct Reply {
    int status = 200;
    std::string body;

    template <class Message>
    static Reply Json(const Message& message) {
        return {200, Infrastructure::Networking::JsonSerializer::Serialize(message)};
    }
};

// A request the game rules refuse: a 4xx with the error code the client shows.
class Refusal : public std::exception {
public:
    Refusal(int status, std::int32_t errorCode, std::string why)
        : m_status(status), m_errorCode(errorCode), m_why(std::move(why)) {}
    int Status() const noexcept { return m_status; }
    std::int32_t ErrorCode() const noexcept { return m_errorCode; }
    const char* what() const noexcept override { return m_why.c_str(); }

private:
    int m_status;
    std::int32_t m_errorCode;
    std::string m_why;
};

// The codes the server refuses with; the client's master data has a text for each.
struct RefusalCodes {
    static constexpr std::int32_t BAD_REQUEST = 30000000;
    // An empty player name, with a text of its own: the generic one names no fault.
    static constexpr std::int32_t EMPTY_PLAYER_NAME = 30000001;
    // An empty take-over password, likewise: the player types one and registers again.
    static constexpr std::int32_t EMPTY_PASSWORD = 30000002;
    static constexpr std::int32_t NOT_ENOUGH_ITEMS = 31000002;
    static constexpr std::int32_t NOT_ENOUGH_FP = 31003000;
    static constexpr std::int32_t NOT_ENOUGH_TP = 31010000;
};

// One request as a handler sees it, inside the request's transaction.
struct Call {
    std::string_view body;
    // What follows the route's prefix, for a path with an argument ("/story/list/<part>").
    std::string_view pathTail;
    // The player who signed the request; null on the paths open to anyone.
    Player* player = nullptr;
    PlayerStore& store;
    const SampleWorld& world;
    const SampleServerOptions& options;
    std::int64_t now = 0;
    // The query of the request by name (the first value of a name given twice).
    std::map<std::string, std::string> query;

    // The body as one message; bad JSON or a value that does not fit is a bad request.
    template <class Message>
    Message Read() const {
        try {
            return Infrastructure::Networking::JsonSerializer::Deserialize<Message>(body.empty() ? "{}"
                                                                                                 : body);
        } catch (const std::exception& error) {
            throw Refusal(400, RefusalCodes::BAD_REQUEST, std::string("unreadable body: ") + error.what());
        }
    }

    // The signed player; throws when the path was reached without one.
    Player& Signed() const;
};

// The game API by method and path.
class GameApi {
public:
    enum class Access {
        Anyone,  // user creation and login: sent before there are credentials
        Player,  // signed with a stored player's credentials
    };
    using Handler = std::function<Reply(Call&)>;

    struct Route {
        Access access = Access::Player;
        Handler handler;
        // The path segments a prefix route takes between its prefix and suffix.
        std::size_t segments = 1;
    };

    // A route as the server lists it: its method and its path, "{}" standing for each argument.
    struct Listed {
        std::string method;
        std::string path;
        auto operator<=>(const Listed&) const = default;
    };

    void Add(std::string method, std::string path, Access access, Handler handler);
    // Every path that starts with prefix (ending in "/") and has segments non-empty segments more,
    // followed by suffix ("/ranking" in "/event/<id>/ranking"), for signed players. The tail is those
    // segments with the slashes between them.
    void AddPrefix(std::string method, std::string prefix, Handler handler, std::string suffix = {},
                   std::size_t segments = 1);
    void Get(std::string path, Handler handler) {
        Add("GET", std::move(path), Access::Player, std::move(handler));
    }
    void Post(std::string path, Handler handler) {
        Add("POST", std::move(path), Access::Player, std::move(handler));
    }

    // The route of an exact path, else of a prefix; tail receives what follows the prefix.
    const Route* Find(const std::string& method, const std::string& path,
                      std::string_view* tail = nullptr) const;
    // Every route, in method and path order.
    std::vector<Listed> Routes() const;

private:
    std::map<std::pair<std::string, std::string>, Route> m_routes;
    std::map<std::tuple<std::string, std::string, std::string>, Route> m_prefixes;
};

// The replies by feature, each adding its paths.
void AddAccountReplies(GameApi& api);
void AddHeaderReplies(GameApi& api);
void AddPresentReplies(GameApi& api);
void AddFightReplies(GameApi& api);
void AddGachaReplies(GameApi& api);
void AddCardReplies(GameApi& api);
void AddShopReplies(GameApi& api);
void AddLoginBonusReplies(GameApi& api);
void AddStoryReplies(GameApi& api);
void AddRecoveryReplies(GameApi& api);
void AddItemReplies(GameApi& api);
void AddTeamReplies(GameApi& api);
void AddHomeReplies(GameApi& api);
void AddMissionReplies(GameApi& api);
void AddAlbumReplies(GameApi& api);
void AddLogReplies(GameApi& api);
void AddCardGrowthReplies(GameApi& api);
void AddAccountLinkReplies(GameApi& api);
void AddTrainingReplies(GameApi& api);
void AddMessengerReplies(GameApi& api);
void AddEventReplies(GameApi& api);
void AddFighterReplies(GameApi& api);
void AddCardCapacityReplies(GameApi& api);

}  // namespace VRDA::DevTools::SampleServer
