#pragma once

#include <any>
#include <type_traits>

namespace tessaly {

// A key of the event bus together with what travels with it as `args`: nothing, or one value of `Payload`. The floor
// that raises an event declares it beside its sender, in the namespace EventDefine, under a number of its own:
//
//     namespace EventDefine {
//     inline constexpr BusEvent<ShowNoticeData> NoticeShow{1301};
//     }
//
// The bus refuses to queue an event with a payload of another type, and a handler reads it with NoticeShow.Of(args).
template <class Payload = void>
struct BusEvent {
    using Args = Payload;

    // The payload that a handler was given, or null when the event came without one (a test may raise it so).
    template <class P = Payload>
    requires(!std::is_void_v<P>) [[nodiscard]] static const P* Of(const std::any& args) {
        return std::any_cast<P>(&args);
    }

    int value;
};

// An event, or any other integer: the bus gives keys no meaning.
struct EventKey {
    template <class Payload>
    constexpr EventKey(BusEvent<Payload> key) : value(key.value) {}
    constexpr EventKey(int key) : value(key) {}

    friend constexpr bool operator==(EventKey, EventKey) = default;

    int value;
};

}  // namespace tessaly
