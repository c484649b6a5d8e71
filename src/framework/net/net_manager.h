#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/system.h"
#include "framework/data/data_key.h"
#include "framework/data/data_manager.h"
#include "framework/net/net_result.h"
#include "platform/base/json.h"
#include "platform/base/record.h"
#include "protocol/base_net_receive_data.h"

namespace tessaly {

// The connection to the game server. A request's body is a record, or nullptr for none. Callbacks may be empty, and
// run on the main thread.
class INetManager : public ISystem {
public:
    // Writes the request record into a null tree, which stays null when there is none. It may throw, and it is good
    // only during the call that it is passed to.
    using RequestBody = std::function<void(Json&)>;
    using Reply = std::shared_ptr<BaseNetReceiveData>;
    using ReplyCallback = std::function<void(const NetResult<BaseNetReceiveData>&)>;

    // What the client has to know of a reply's class.
    struct ReplyType {
        // For any thread. Null for the text "null"; throws JsonError.
        Reply (*parse)(std::string_view json);
        void (*publish)(IDataManager& data, std::string_view msgType, const Reply& reply);

        template <std::derived_from<BaseNetReceiveData> M>
        [[nodiscard]] static ReplyType Of() {
            return {[](std::string_view json) -> Reply { return FromJsonText<std::shared_ptr<M>>(json); },
                    [](IDataManager& data, std::string_view msgType, const Reply& reply) {
                        data.SetObserverData(DataKey<M>{msgType}, std::static_pointer_cast<M>(reply));
                    }};
        }
    };

    [[nodiscard]] virtual bool Connected() const = 0;
    virtual void ConnectAsync() = 0;

    // Sends without reading a reply record. The callback gets the status.
    template <class T>
    void SendObjectAsync(std::string_view msgType, const T& msgData, std::function<void(int)> callback = {},
                         bool isEncrypt = true) {
        Send(msgType, BodyOf(msgData), std::move(callback), isEncrypt);
    }

    // Sends, and reads the reply as an `M`, which is published in the data store under `msgType` before the callback
    // runs:  net->SendObjectReceiveAsync<HeartBeatReceiveData>(path, nullptr, onResult);
    template <std::derived_from<BaseNetReceiveData> M, class T>
    void SendObjectReceiveAsync(std::string_view msgType, const T& msgData,
                                std::function<void(const NetResult<M>&)> callback = {}, bool isEncrypt = true) {
        auto typed = [callback = std::move(callback)](const NetResult<BaseNetReceiveData>& result) {
            if (callback) callback({std::static_pointer_cast<M>(result.Data), result.Status, result.Unusable});
        };
        SendAndReceive(msgType, BodyOf(msgData), ReplyType::Of<M>(), std::move(typed), isEncrypt);
    }

    // A "GET" or "POST" to any address. The callback gets the reply's text, which is empty after a failure.
    virtual void SendMessage(std::string_view url, std::string_view content,
                             std::function<void(const std::string&)> callback, std::string_view method,
                             std::string_view contentType) = 0;

protected:
    virtual void Send(std::string_view msgType, const RequestBody& body, std::function<void(int)> callback,
                      bool isEncrypt) = 0;
    // The callback must be given only what `replyType` has parsed, or no data.
    virtual void SendAndReceive(std::string_view msgType, const RequestBody& body, ReplyType replyType,
                                ReplyCallback callback, bool isEncrypt) = 0;

private:
    template <class T>
    static RequestBody BodyOf(const T& msgData) {
        return [&msgData](Json& json) { WriteJson(json, msgData); };
    }
    static RequestBody BodyOf(std::nullptr_t) {
        return [](Json&) {};
    }
};

}  // namespace tessaly
