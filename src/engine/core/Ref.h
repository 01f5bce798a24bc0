#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace engine
{

// Thrown by the use of an empty Ref.
class EmptyRefError : public std::logic_error
{
public:
    explicit EmptyRefError(const std::type_info& pointerType);
};

// Names one life of one Tracked object. Slots are reused; generations are not.
struct Life
{
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const;
    friend bool operator==(Life, Life) = default;
};

// The base of whatever a Ref can point at, and so of whatever can own a handler, routine or tween. Main loop only.
class Tracked
{
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Life GetLife() const { return m_life; }

protected:
    // Empties every Ref to this object ahead of its destruction.
    void Expire();

private:
    Life m_life;
};

// A checked weak handle: it reads as empty once its object is gone, and using an empty one throws.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_life(object ? object->GetLife() : Life{}) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    T* Get() const { return m_life.IsAlive() ? m_object : nullptr; }
    explicit operator bool() const { return m_life.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!m_life.IsAlive())
            throw EmptyRefError(typeid(T*));
        return m_object;
    }

    // Empty when the object is of another class.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* m_object = nullptr;
    Life m_life;
};

} // namespace engine
