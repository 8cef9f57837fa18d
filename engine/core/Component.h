#pragma once
// A part of a node. Owned by its node; reach it from elsewhere through a Handle.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Node;
struct TypeIndexEntry;

class Component : public Object {
public:
    ~Component() override;

    Node* GetNode() const { return node; }  // never null while the component lives
    const std::string& Name() const;        // the node's name

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    friend class Node;
    friend class Engine;
    friend class TypeIndex;
    virtual void OnAttached() {}  // the node pointer is set; engine internal, before any lifecycle call

private:
    Node* node = nullptr;
    TypeIndexEntry* typeEntry = nullptr;  // set while the lookups' index lists it
};

}  // namespace engine
