#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>

#include "framework/core/system.h"
#include "framework/pools/object_pool.h"

namespace tessaly {

// Keeps at most one pool for each element class.
class IObjectPoolManager : public ISystem {
public:
    // Does nothing when the element class has a pool already, of whatever kind.
    template <class TPool>
    void CreateObjectPool() {
        using T = typename TPool::Element;
        if (!ContainsPool<T>()) AddPool(typeid(T), std::make_unique<TPool>());
    }

    template <class T>
    [[nodiscard]] bool ContainsPool() const {
        return GetPool<T>() != nullptr;
    }

    template <class T>
    bool TryGetPool(IObjectPool<T>*& pool) const {
        pool = GetPool<T>();
        return pool != nullptr;
    }

    // Null when there is none.
    template <class T>
    [[nodiscard]] IObjectPool<T>* GetPool() const {
        return static_cast<IObjectPool<T>*>(FindPool(typeid(T)));
    }

    template <class T>
    void DestroyPool() {
        RemovePool(typeid(T));
    }

    // Null when there is no pool for `T`.
    template <class T>
    [[nodiscard]] Pooled<T> Get() {
        IObjectPool<T>* pool = GetPool<T>();
        return pool ? pool->Get() : nullptr;
    }

    // Without a pool for `T` the element is let go, and not reset.
    template <class T>
    void Recycle(Pooled<T> obj) {
        if (IObjectPool<T>* pool = GetPool<T>()) pool->Recycle(std::move(obj));
    }

    // Clears and removes every pool.
    virtual void Clear() = 0;

protected:
    [[nodiscard]] virtual IPool* FindPool(std::type_index element) const = 0;
    virtual void AddPool(std::type_index element, std::unique_ptr<IPool> pool) = 0;
    virtual void RemovePool(std::type_index element) = 0;
};

class BaseObjectPoolManager : public IObjectPoolManager {
public:
    void Clear() override;

    [[nodiscard]] int Priority() const override { return 1; }
    void Terminate() override { Clear(); }

protected:
    [[nodiscard]] IPool* FindPool(std::type_index element) const override;
    void AddPool(std::type_index element, std::unique_ptr<IPool> pool) override;
    void RemovePool(std::type_index element) override;

private:
    std::map<std::type_index, std::unique_ptr<IPool>> poolDic;
};

class ObjectPoolManager final : public BaseObjectPoolManager {
public:
    [[nodiscard]] std::string_view Name() const override { return "ObjectPoolManager"; }
};

}  // namespace tessaly
