#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/log_util.h"
#include "framework/pools/object_pool.h"
#include "platform/base/type_name.h"
#include "platform/toolkit/component.h"

namespace tessaly {

// A pool of components of one binding class. A parked component has no parent, so it is neither drawn nor touched. It
// is not reset: the next user gets it as the last one left it.
template <std::derived_from<toolkit::Component> T>
class FGUIObjectPool final : public IObjectPool<T> {
public:
    FGUIObjectPool() {
        if constexpr (!kCanCreate) LogUtil::LogError("FGUIObjectPool 未找到实例化函数 ，无法创建对象池");
    }

    [[nodiscard]] const std::string& PoolName() const { return poolName; }
    void SetPoolName(std::string value) { poolName = std::move(value); }

    // Null when the class has no CreateInstance, or its package is not loaded.
    [[nodiscard]] std::unique_ptr<T> Create() const {
        if constexpr (kCanCreate) return T::CreateInstance();
        return nullptr;
    }

    void Preload(int count) override {
        for (int i = 0; i < count; ++i) Recycle(Create());
    }

    [[nodiscard]] std::unique_ptr<T> Get() override {
        if (objs.empty()) return Create();
        auto obj = std::move(objs.back());
        objs.pop_back();
        return obj;
    }

    void Recycle(std::unique_ptr<T> obj) override {
        if (obj) objs.push_back(std::move(obj));
    }

    // Takes the component out of its parent.
    void Recycle(T& obj) { Recycle(toolkit::Detach(obj)); }

    void Clear() override { objs.clear(); }

private:
    static constexpr bool kCanCreate = requires { T::CreateInstance(); };

    std::string poolName{TypeName<T>()};
    std::vector<std::unique_ptr<T>> objs;
};

}  // namespace tessaly
