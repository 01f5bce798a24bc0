/*
 * Stores returned objects in one queue for each concrete type and hands out the oldest first.
 * Queues, limits and the common limit live in one shared service without a lock. Ownership moves
 * in with Delete and out with Take.
 */
#include "framework/ObjectPool.h"

#include "engine/core/Service.h"
#include "framework/Prelude.h"

#include <deque>
#include <unordered_map>

namespace hexleap
{

namespace
{

struct Pools
{
    std::unordered_map<std::type_index, std::deque<std::unique_ptr<IPoolable>>> m_CachePool_;
    std::unordered_map<std::type_index, int> LimitSize;
    int m_iMAX_SIZE_ = 100;
};

} // namespace

std::unique_ptr<IPoolable> ObjectPool::Take(std::type_index type)
{
    auto& queues = Service<Pools>().m_CachePool_;
    const auto queue = queues.find(type);
    // A queue that was used up stays in the map, so null has two causes.
    if (queue == queues.end() || queue->second.empty())
        return nullptr;
    std::unique_ptr<IPoolable> oldest = std::move(queue->second.front());
    queue->second.pop_front();
    return oldest;
}

void ObjectPool::Delete(std::unique_ptr<IPoolable> obj)
{
    if (!obj)
        return;
    IPoolable& object = *obj;
    // Called before the limit is looked at, so an object that finds no room is told as well.
    object.OnDelete();

    Pools& pools = Service<Pools>();
    // Through the reference, typeid gives the object's real class, not IPoolable.
    const auto ownLimit = pools.LimitSize.find(typeid(object));
    const int limit = ownLimit != pools.LimitSize.end() ? ownLimit->second : pools.m_iMAX_SIZE_;
    const auto [queue, isFirst] = pools.m_CachePool_.try_emplace(typeid(object));
    // With a limit of 2, sizes 0 and 1 take the object; at 2 it is destroyed on return.
    if (isFirst || std::ssize(queue->second) < limit)
        queue->second.push_back(std::move(obj));
}

void ObjectPool::DeleteType(std::type_index type)
{
    // These objects had their OnDelete when they were given back and now get it once more.
    while (const auto object = Take(type))
        object->OnDelete();
    Service<Pools>().m_CachePool_.erase(type);
}

void ObjectPool::DeleteAll()
{
    const auto& queues = Service<Pools>().m_CachePool_;
    // DeleteType erases the map entry each time, which is what ends this loop.
    while (!queues.empty())
        DeleteType(queues.begin()->first);
}

void ObjectPool::Clear()
{
    Service<Pools>().m_CachePool_.clear();
}

void ObjectPool::SetLimit(std::type_index type, int size)
{
    Service<Pools>().LimitSize[type] = size;
}

void ObjectPool::SetCommonMaxSize(int size)
{
    Service<Pools>().m_iMAX_SIZE_ = size;
}

} // namespace hexleap
