/*
 * Stores each pool under the type_index of its element class; the header's templates supply that
 * key and cast the result back.
 */
#include "framework/pools/object_pool_manager.h"

#include <memory>
#include <utility>

#include "framework/pools/object_pool.h"

namespace tessaly {

void BaseObjectPoolManager::Clear() {
    while (!poolDic.empty()) RemovePool(poolDic.begin()->first);
}

IPool* BaseObjectPoolManager::FindPool(std::type_index element) const {
    const auto found = poolDic.find(element);
    return found == poolDic.end() ? nullptr : found->second.get();
}

void BaseObjectPoolManager::AddPool(std::type_index element, std::unique_ptr<IPool> pool) {
    poolDic.emplace(element, std::move(pool));
}

void BaseObjectPoolManager::RemovePool(std::type_index element) {
    // The entry leaves the map before the pool clears itself, so a lookup made during that
    // clearing no longer finds it.
    if (const auto entry = poolDic.extract(element)) entry.mapped()->Clear();
}

}  // namespace tessaly
