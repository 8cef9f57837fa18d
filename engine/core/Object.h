#pragma once
// Base of everything a Handle can point at: nodes and components.
// The object owns a small shared cell that points back at it; handles share the cell,
// and the destructor clears it, so a handle reads null once its object is gone.
#include <cstdint>
#include <memory>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return instanceId; }  // unique for the process, never reused
    bool IsDestroying() const { return destroying; }    // Destroy was called; gone at the end of the frame
    const std::shared_ptr<Object*>& LifetimeCell() const { return cell; }

protected:
    friend class Engine;
    friend class Node;
    bool destroying = false;

private:
    std::shared_ptr<Object*> cell;
    uint64_t instanceId;
};

}  // namespace engine
