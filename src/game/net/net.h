#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "framework/core/app.h"
#include "framework/net/net_manager.h"
#include "framework/net/net_result.h"
#include "platform/base/record.h"
#include "protocol/requests.h"

// Requests to the game server, in one line:
//
//     Net::Request<LevelInfoNetReceiveData>(MessageType::LevelInfo, [](const LevelInfoNetReceiveData* reply) {...});
//     Net::Request<MatchClearReceiveData>(MessageType::Answer2, RequestMatchClearData{type}, onReply);
//
// A callback runs once, in a later frame, after the reply has been published in the data store under its path. It may
// be left out, and it outlives any window: guard it.
namespace tessaly {

// Null unless the status is 200 and the server reports no error. The record is good only during the call.
template <class M>
using ReplyHandler = std::function<void(const M* reply)>;

template <class M>
using ResultHandler = std::function<void(const NetResult<M>& result)>;

namespace INetManagerExtension {

template <class M, class T>
void Request(INetManager& netManager, std::string_view messageType, const T& request, ReplyHandler<M> callback) {
    netManager.SendObjectReceiveAsync<M>(messageType, request, [callback = std::move(callback)](const auto& result) {
        if (callback) callback(result.Success() ? result.Data.get() : nullptr);
    });
}

}  // namespace INetManagerExtension

namespace Net {

[[nodiscard]] inline INetManager& Manager() {
    return *App::GetSystem<INetManager>();
}

// For a caller that only needs to know whether it worked.
template <class M, Record T>
void Request(std::string_view path, const T& body, ReplyHandler<M> callback = {}) {
    INetManagerExtension::Request<M>(Manager(), path, body, std::move(callback));
}

template <class M>
void Request(std::string_view path, ReplyHandler<M> callback = {}) {
    Request<M>(path, RequestEmptyData{}, std::move(callback));
}

// For a caller that tells a refusal from a failure on the way.
template <class M, Record T>
void Send(std::string_view path, const T& body, ResultHandler<M> callback) {
    Manager().SendObjectReceiveAsync<M>(path, body, std::move(callback));
}

template <class M>
void Send(std::string_view path, ResultHandler<M> callback) {
    Send<M>(path, RequestEmptyData{}, std::move(callback));
}

// For a report whose reply nobody reads.
template <Record T>
void Post(std::string_view path, const T& body) {
    Manager().SendObjectAsync(path, body);
}

}  // namespace Net
}  // namespace tessaly
