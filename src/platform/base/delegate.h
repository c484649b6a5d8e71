#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace tessaly {

template <class Signature>
class Delegate;

// A callback that can be compared, so that it can be found again and unsubscribed.
//
// Two delegates are equal when they call the same member on the same object, `{this, &Lobby::OnLogin}`, or the same
// free function; neither form allocates or keeps the object alive. One made from a capturing lambda owns the lambda
// and equals only its own copies.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class T, class Member>
    requires std::is_member_function_pointer_v<Member> && std::is_invocable_r_v<R, Member, T*, Args...> Delegate(
        T* target, Member member)
        : object(const_cast<std::remove_const_t<T>*>(target)) {
        Store(member);
        call = [](const Delegate& self, Args... args) -> R {
            return static_cast<R>((static_cast<T*>(self.object)->*self.Load<Member>())(std::forward<Args>(args)...));
        };
    }

    template <class F>
    requires(!std::same_as<F, Delegate> && !std::is_member_pointer_v<F> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F callable) {
        if constexpr (std::is_convertible_v<F, Function>) {
            const Function pointer = callable;
            if (pointer == nullptr) return;
            Store(pointer);
            call = [](const Delegate& self, Args... args) -> R {
                return self.Load<Function>()(std::forward<Args>(args)...);
            };
        } else {
            if constexpr (requires { callable.operator bool(); }) {
                if (!callable) return;  // An empty std::function makes an empty delegate.
            }
            owned = std::make_shared<F>(std::move(callable));
            object = owned.get();
            call = [](const Delegate& self, Args... args) -> R {
                const auto keep = self.owned;  // The call may reassign the delegate.
                return static_cast<R>((*static_cast<F*>(keep.get()))(std::forward<Args>(args)...));
            };
        }
    }

    explicit operator bool() const { return call != nullptr; }

    R operator()(Args... args) const { return call(*this, std::forward<Args>(args)...); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.object == b.object && a.function == b.function;
    }

private:
    using Function = R (*)(Args...);

    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof function);
        std::memcpy(function.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    [[nodiscard]] Pointer Load() const {
        Pointer pointer;
        std::memcpy(&pointer, function.data(), sizeof pointer);
        return pointer;
    }

    void* object = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> function{};
    R (*call)(const Delegate&, Args...) = nullptr;
    std::shared_ptr<void> owned;
};

// An ordered list of handlers. Raising calls the list as it stood when the raising began, and allocates nothing.
// A handler that throws stops the rest.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    // The same handler added twice runs twice. An empty handler is ignored.
    void Add(Handler handler) {
        if (handler) Writable().push_back(std::move(handler));
    }

    // Holds the handler once, at the end of the list.
    void AddUnique(Handler handler) {
        Remove(handler);
        Add(std::move(handler));
    }

    // Takes out the last equal handler, if there is one.
    void Remove(const Handler& handler) {
        if (!handlers || std::find(handlers->begin(), handlers->end(), handler) == handlers->end()) return;
        auto& list = Writable();
        list.erase(std::next(std::find(list.rbegin(), list.rend(), handler)).base());
    }

    void Clear() { handlers.reset(); }

    [[nodiscard]] bool Empty() const { return !handlers || handlers->empty(); }

    void Raise(Args... args) const {
        if (const auto snapshot = handlers) {
            for (const Handler& handler : *snapshot) handler(args...);
        }
    }

private:
    std::vector<Handler>& Writable() {
        if (!handlers) {
            handlers = std::make_shared<std::vector<Handler>>();
        } else if (handlers.use_count() > 1) {
            handlers = std::make_shared<std::vector<Handler>>(*handlers);
        }
        return *handlers;
    }

    std::shared_ptr<std::vector<Handler>> handlers;
};

}  // namespace tessaly
