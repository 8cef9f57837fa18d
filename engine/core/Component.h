#pragma once
// A part of a node. Owned by its node; reach it from elsewhere through a Handle.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Node;

class Component : public Object {
public:
    ~Component() override = default;

    Node* GetNode() const { return node; }   // never null while the component lives
    const std::string& Name() const;         // the node's name

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

protected:
    friend class Node;
    friend class Engine;
    virtual void OnAttached() {}  // the node pointer is set; engine internal, before any lifecycle call

private:
    Node* node = nullptr;
};

}  // namespace engine
