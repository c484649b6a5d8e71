#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace tessaly {

namespace engine {
class Component;
}

class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    // Called when the object goes back to an ObjectPool.
    virtual void Reset() = 0;
};

class IPool {
public:
    virtual ~IPool() = default;
    // Drops the idle elements.
    virtual void Clear() = 0;
};

// What a pool hands out and takes back. The user owns a plain object until it recycles it; a component always belongs
// to the world.
template <class T>
using Pooled = std::conditional_t<std::is_base_of_v<engine::Component, T>, T*, std::unique_ptr<T>>;

// The element recycled last is handed out first.
template <class T>
class IObjectPool : public IPool {
public:
    using Element = T;

    virtual void Preload(int count) = 0;
    [[nodiscard]] virtual Pooled<T> Get() = 0;
    // Null is ignored.
    virtual void Recycle(Pooled<T> obj) = 0;
};

// A pool of plain objects, which have a default constructor and a Reset().
template <class T>
class ObjectPool final : public IObjectPool<T> {
public:
    void Preload(int count) override {
        for (int i = 0; i < count; ++i) objs.push_back(std::make_unique<T>());
    }

    [[nodiscard]] std::unique_ptr<T> Get() override {
        if (objs.empty()) return std::make_unique<T>();
        auto obj = std::move(objs.back());
        objs.pop_back();
        return obj;
    }

    void Recycle(std::unique_ptr<T> obj) override {
        if (!obj) return;
        obj->Reset();
        objs.push_back(std::move(obj));
    }

    void Clear() override { objs.clear(); }

private:
    std::vector<std::unique_ptr<T>> objs;
};

}  // namespace tessaly
