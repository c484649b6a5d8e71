#pragma once

#include "framework/events/event.h"

// The keys of the event bus. What travels with one is agreed between its raiser and its handlers.
namespace tessaly::EventDefine {

inline constexpr BusEvent<> WeiXinLoginCompleted{0};
inline constexpr BusEvent<> InitializeCompleted{1};
inline constexpr BusEvent<> LoginServerSuccess{2};
inline constexpr BusEvent<> ServerDataSyncCompleted{3};
inline constexpr BusEvent<> ELIMINATEUPDATE{601};
inline constexpr BusEvent<> TAVO_LAUNCH_SPLASHAD_OVER{807};

}  // namespace tessaly::EventDefine
