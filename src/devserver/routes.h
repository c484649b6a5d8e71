#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "devserver/player.h"
#include "protocol/money.h"
#include "protocol/player_replies.h"

// The rules: one function for each path, over a player. They know neither HTTP nor the database.
namespace tessaly::devserver {

// The `error` of a reply.
enum class Refusal { NotAllowed = 1, Malformed = 400, NotLoggedIn = 401, UnknownPath = 404 };

// Throws the refusal, which undoes whatever the request has changed.
void Require(bool condition, Refusal refusal = Refusal::NotAllowed);

// For the totals, which the wire carries in whole yuan: the yuan begun are not yet counted.
[[nodiscard]] inline Money WholeYuan(Money amount) {
    return Money::Yuan(amount.InHundredths() / 100);
}

// One request of one player.
struct Visit {
    Player& player;
    std::int64_t now;            // Epoch milliseconds.
    std::string_view requestId;  // Empty when the request names none.

    // A number that differs from one local day to the next.
    [[nodiscard]] int Today() const;
};

class Routes {
public:
    Routes();

    // Takes the request's JSON and gives the reply's. Throws a Refusal.
    [[nodiscard]] std::string Serve(std::string_view path, Visit visit, std::string_view body) const;

    template <class Reply>
    void Add(const char* path, Reply (*rule)(Visit)) {
        rules[path] = [rule](Visit visit, std::string_view) { return ToJsonText(rule(visit)); };
    }

    // A request has to carry each key of its record.
    template <class Reply, class Request>
    void Add(const char* path, Reply (*rule)(Visit, const Request&)) {
        rules[path] = [rule, model = ToJsonText(Request{})](Visit visit, std::string_view body) {
            RequireKeysOf(model, body);
            return ToJsonText(rule(visit, FromJsonText<Request>(body)));
        };
    }

private:
    static void RequireKeysOf(std::string_view model, std::string_view body);

    std::map<std::string, std::function<std::string(Visit, std::string_view)>, std::less<>> rules;
};

void AddPlayerRules(Routes& routes);
void AddLevelRules(Routes& routes);
void AddRewardRules(Routes& routes);
void AddCashRules(Routes& routes);

// The login reply, but for its key.
[[nodiscard]] UserLoginNetReceiveData Login(Visit visit);

// Rules that more than one file needs.
[[nodiscard]] bool IsCashOutLevel(int level);
[[nodiscard]] bool HasClaimableTask(const Player& player);
void ObtainProp(Player& player, int index);
void RewardVideo(Player& player);
void RecordPayOut(Visit visit, Money amount);

}  // namespace tessaly::devserver
