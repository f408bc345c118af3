#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/type_key.h"

/// What the scene knows of a component's `Required` and `Sole` fields. They announce themselves while their
/// component is constructed, so declaring one is all that it takes to have it checked.
class Reference {
public:
    explicit operator bool() const { return target_; }

protected:
    using TypeName = const char* (*)();

    Reference(TypeKey sole_type, TypeName type_name);

    void* target_ = nullptr;

    template <class T>
    static const char* signature() {
        return __PRETTY_FUNCTION__;
    }

private:
    friend class Object;
    friend class Scene;

    TypeKey sole_type_;
    TypeName type_name_;
};

/// A pointer that the scene's builder must set: the scene fails to load, naming the object, while it is unset.
template <class T>
class Required : public Reference {
public:
    Required() : Reference(nullptr, signature<T>) {}

    Required& operator=(T* target) {
        target_ = const_cast<std::remove_const_t<T>*>(target);
        return *this;
    }
    Required& operator=(T& target) { return *this = &target; }

    T* get() const { return static_cast<T*>(target_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
};

/// A pointer to the scene's one component of type T, which the scene sets by itself before `on_wire`.
template <class T>
class Sole : public Reference {
public:
    Sole() : Reference(type_key<T>, signature<T>) {}

    T* get() const { return static_cast<T*>(target_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
};

/// A pointer to an object or component that may be destroyed; it goes null when that happens.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target), lifetime_(target ? target->lifetime() : std::weak_ptr<void>{}) {}
    Handle(T& target) : Handle(&target) {}

    T* get() const { return lifetime_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> lifetime_;
};
