#pragma once

#include <memory>
#include <typeindex>

namespace hexleap
{

// A record that the pool can hand out again.
class IPoolable
{
public:
    virtual ~IPoolable() = default;

    // Once, after construction.
    virtual void OnCreate() {}
    // Each time it is handed out.
    virtual void OnNew() {}
    // Each time it is given back or thrown away.
    virtual void OnDelete() {}
};

// Keeps records that are made often for their next use, in a first-in first-out queue for each type.
class ObjectPool
{
public:
    template <class T>
    static std::unique_ptr<T> New()
    {
        std::unique_ptr<T> object(static_cast<T*>(Take(typeid(T)).release()));
        if (!object)
        {
            object = std::make_unique<T>();
            object->OnCreate();
        }
        object->OnNew();
        return object;
    }

    // Gives an object back. It is kept while its type's queue is below the limit; the first of a type always is.
    static void Delete(std::unique_ptr<IPoolable> obj);

    // Throws away the pooled objects of one type.
    template <class T>
    static void Delete()
    {
        DeleteType(typeid(T));
    }
    static void DeleteAll();
    // Like DeleteAll, but tells no object.
    static void Clear();

    template <class T>
    static void SetMaxSize(int size)
    {
        SetLimit(typeid(T), size);
    }
    static void SetCommonMaxSize(int size);

private:
    static std::unique_ptr<IPoolable> Take(std::type_index type);
    static void DeleteType(std::type_index type);
    static void SetLimit(std::type_index type, int size);
};

} // namespace hexleap
