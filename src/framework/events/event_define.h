#pragma once

#include "framework/events/event.h"

// The keys of the event bus. What travels with one is agreed between its raiser and its handlers.
namespace tessaly::EventDefine {

inline constexpr BusEvent<> ELIMINATEUPDATE{601};

}  // namespace tessaly::EventDefine
