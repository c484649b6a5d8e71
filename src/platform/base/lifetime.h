#pragma once

#include <memory>
#include <utility>

namespace tessaly {

// Ties callbacks to their owner, or to one round of its life (one showing of a window, one board).
// A guarded callback does nothing once the Lifetime has been destroyed or renewed. Main thread only.
class Lifetime {
public:
    using Token = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // Ends every callback guarded so far.
    void Renew() { alive = std::make_shared<char>(); }

    // Expires when the callbacks guarded now would end.
    [[nodiscard]] Token Watch() const { return alive; }

    template <class F>
    [[nodiscard]] auto Guard(F callback) const {
        return [ token = Watch(), callback = std::move(callback) ]<class... Args>(
            Args && ... args) mutable requires std::is_invocable_v<F&, Args...> {
            if (!token.expired()) callback(std::forward<Args>(args)...);
        };
    }

private:
    std::shared_ptr<char> alive = std::make_shared<char>();
};

}  // namespace tessaly
