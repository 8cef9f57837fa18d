#pragma once
// A scene object: name, tag, layer, active flag, a transform, children and components.
// A node owns its children and components; the scene owns its root nodes. Keep a Handle<Node>
// for any reference that outlives a call. Lifecycle order: see Behaviour.h.
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {

class Scene;

class Node final : public Object {
public:
    // Creation: under a parent, or as a root of the active scene when parent is null.
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    // Identity
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    Scene* GetScene() const;

    // Activity
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Hierarchy
    Node* Parent() const { return parent; }
    Node* Root();
    void SetParent(Node* newParent, bool worldPositionStays = true);  // null: a root of the node's scene
    size_t ChildCount() const { return children.size(); }
    Node* Child(size_t index) const;
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    Node* FindChild(std::string_view childName) const;                                   // direct child by name
    Node* Find(std::string_view path) const;                                             // "a/b/c" below this node
    Node* FindDeep(std::string_view descendantName, bool includeInactive = true) const;  // any depth, depth-first
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Node* ancestor) const;  // true for the node itself too
    void ForEachInSubtree(const std::function<void(Node&)>& fn, bool includeInactive = true);
    // Rises with every change of the tree, of a node's activity or its components, of a behaviour's enabled
    // flag and of what is being destroyed: what is built from the tree may be kept while it stays the same.
    static uint64_t HierarchyRevision() { return hierarchyRevision; }

    // Transform: local values are relative to the parent; world values go through all parents.
    glm::vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(glm::vec3 value) { localPosition = value; }
    glm::quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(glm::quat value) { localRotation = value; }
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(glm::vec3 value) { localScale = value; }
    glm::vec3 LocalEulerAngles() const;  // degrees
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    glm::quat Rotation() const;
    void SetRotation(glm::quat world);
    glm::vec3 EulerAngles() const;  // degrees
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;
    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;
    glm::vec3 Forward() const;  // +z
    glm::vec3 Right() const;    // +x
    glm::vec3 Up() const;       // +y
    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});

    // Components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Behaviour;  // these bump the revision when what they own changes
    friend class Component;
    friend class Canvas;
    static void MarkHierarchyChanged() { ++hierarchyRevision; }
    explicit Node(std::string name);
    void Attach(std::unique_ptr<Component> component);
    // Handles, not pointers: an OnDisable may destroy a behaviour that is still waiting for its own call.
    using BehaviourList = std::vector<Handle<Behaviour>>;
    void UpdateActiveInHierarchy(bool parentActive, BehaviourList& toEnable, BehaviourList& toDisable);
    void ApplyActiveInHierarchy();  // after activeSelf or the parent changed: OnDisable, then Awake and OnEnable
    std::unique_ptr<Node> DetachFromOwner();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    glm::vec3 localPosition{0};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1};
    Node* parent = nullptr;
    Scene* scene = nullptr;  // the owning scene, for roots and descendants alike
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    static inline uint64_t hierarchyRevision = 0;
};

template <class T>
T* Component::GetComponent() const {
    return node->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return node->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return node->GetComponentInParent<T>();
}

}  // namespace engine
