#pragma once

#include <memory>

#include "framework/core/app.h"

namespace tessaly {

// What a static class keeps in place of static variables: one `T`, made on first use and destroyed by App::Reset, so
// that nothing of one boot reaches the next. Main thread only.
//
//     struct Counters { int shown = 0; };
//     ++AppStatic<Counters>::Get().shown;
template <class T>
class AppStatic {
public:
    AppStatic() = delete;

    [[nodiscard]] static T& Get() {
        if (value == nullptr) Adopt(std::make_unique<T>());
        return *value;
    }

    // Null when there is none; for callers that may run during a teardown.
    [[nodiscard]] static T* Find() { return value; }

    // Starts with a `T` made elsewhere. There must be none yet.
    static void Adopt(std::unique_ptr<T> first) {
        value = first.release();
        App::AtReset([] {
            delete value;  // Its own destructor still finds it.
            value = nullptr;
        });
    }

private:
    static inline T* value = nullptr;
};

}  // namespace tessaly
