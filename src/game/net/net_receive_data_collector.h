#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/net/net_manager.h"
#include "protocol/base_net_receive_data.h"

namespace tessaly {

// Finds a reply's class by its path, for a reply that nobody asked for. The game's own requests name their reply class
// themselves and do without it.
class NetReceiveDataCollector {
public:
    // Takes in those of the classes that name their path in a static `MsgType`. A path keeps its first class.
    template <std::derived_from<BaseNetReceiveData>... Replies>
    void Collect() {
        (Add<Replies>(), ...);
    }

    // Null for a path that no collected class has named.
    [[nodiscard]] const INetManager::ReplyType* GetType(std::string_view msgType) const {
        const auto type = types.find(msgType);
        return type == types.end() ? nullptr : &type->second;
    }

private:
    template <class Reply>
    void Add() {
        if constexpr (requires { Reply::MsgType; }) types.emplace(Reply::MsgType, INetManager::ReplyType::Of<Reply>());
    }

    std::map<std::string, INetManager::ReplyType, std::less<>> types;
};

}  // namespace tessaly
