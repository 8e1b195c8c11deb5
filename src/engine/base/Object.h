#pragma once

#include <concepts>
#include <utility>

namespace engine {

/// Base of everything that is counted. An object lives while a `Ref` points at it; one made by `create` also lives
/// to the end of the frame, so it can be passed around as a plain pointer until somebody keeps it. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The second phase of construction, where virtual calls work. False makes `create` give null.
    virtual bool init() { return true; }

    static int aliveCount();
    bool hasSoleOwner() const { return references_ == 1; }

private:
    template <class>
    friend class Ref;

    void retain() { ++references_; }
    void release();

    int references_ = 0;
};

/// A counted pointer to an `Object`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : object_(other.object_) {
        if (object_) object_->retain();
    }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~Ref() {
        if (object_) object_->release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    Object* object_ = nullptr;  // Held as the base so that a member of this type needs only a declaration of T.
};

/// Keeps the object alive at least until the end of the frame.
void keepForFrame(Object* object);

/// Lets go of everything that `keepForFrame` holds.
void releaseFrameObjects();

/// Constructs and initialises an object that lives to the end of the frame unless it is kept; null when `init` fails.
template <std::derived_from<Object> T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepForFrame(object);
    return static_cast<Object*>(object)->init() ? object : nullptr;
}

/// Gives a class its static `create`: `class Ball : public Creatable<Ball, Sprite>`. Arguments go to the constructor.
template <class Self, class Base>
class Creatable : public Base {
public:
    using Base::Base;

    template <class... Args>
    static Self* create(Args&&... args) {
        return engine::create<Self>(std::forward<Args>(args)...);
    }
};

}  // namespace engine
