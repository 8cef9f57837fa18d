/*
 * Keeps the scene tree: creates nodes, moves them between owners, passes activity down, searches
 * by name and computes world transforms. A node is owned by one list, its parent's children or its
 * scene's roots, and is taken out of it before its parent or scene changes. World values are not
 * stored; each read walks up the parents. A change of activity updates the whole subtree's flags
 * first and calls the behaviours afterwards.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/building/BuildScope.h"
#include "engine/core/building/TypeIndex.h"
#include "engine/core/common/Log.h"

namespace engine {

Node::Node(std::string n) : name(std::move(n)) {}

Node::~Node() {
    MarkHierarchyChanged();
    // Children and components go first, so their destructors can still see this node.
    children.clear();
    components.clear();
}

// activeSelf starts true, so activeInHierarchy is simply the parent's, or true for a root; with no
// components yet, nothing needs calling.
Node* Node::Create(std::string name, Node* parent) {
    auto owned = std::unique_ptr<Node>(new Node(std::move(name)));
    Node* raw = owned.get();
    MarkHierarchyChanged();
    if (parent) {
        raw->parent = parent;
        raw->scene = parent->scene;
        raw->activeInHierarchy = parent->activeInHierarchy;
        parent->children.push_back(std::move(owned));
    } else {
        Scene* scene = SceneManager::ActiveScene();
        raw->scene = scene;
        scene->roots.push_back(std::move(owned));
    }
    return raw;
}

const std::string& Component::Name() const { return node->Name(); }

Scene* Node::GetScene() const { return scene; }

Node* Node::Root() {
    Node* n = this;
    while (n->parent) n = n->parent;
    return n;
}

void Node::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    MarkHierarchyChanged();
    ApplyActiveInHierarchy();
}

void Node::ApplyActiveInHierarchy() {
    // Both lists are filled before any callback runs, so callbacks see updated flags and may
    // change the tree without upsetting the recursion. Each handle is checked just before its
    // call, as an earlier one may have freed it.
    BehaviourList toEnable, toDisable;
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy : true, toEnable, toDisable);
    for (auto& h : toDisable)
        if (auto* b = h.Get()) Engine::RunDisable(b);
    for (auto& h : toEnable)
        if (auto* b = h.Get()) Engine::RunAwakeAndEnable(b);
}

// Lists only behaviours of nodes whose effective flag flipped: when a parent is switched off, a
// child already off by its own flag adds none.
void Node::UpdateActiveInHierarchy(bool parentActive, BehaviourList& toEnable, BehaviourList& toDisable) {
    bool now = parentActive && activeSelf;
    bool changed = now != activeInHierarchy;
    activeInHierarchy = now;
    if (changed) {
        for (auto& c : components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) (now ? toEnable : toDisable).emplace_back(b);
    }
    for (auto& child : children) child->UpdateActiveInHierarchy(now, toEnable, toDisable);
}

// Finds the list through the current parent and scene, so call it before changing either. The
// caller must store the returned pointer in a new list, or the subtree is freed.
std::unique_ptr<Node> Node::DetachFromOwner() {
    auto& list = parent ? parent->children : scene->roots;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    MarkHierarchyChanged();
    std::unique_ptr<Node> owned = std::move(*it);
    list.erase(it);
    return owned;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // IsChildOf counts the node itself, so self-parenting is refused too; a cycle would make the
    // upward walks endless.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Node::SetParent: cannot parent '" + name + "' under its own descendant '" + newParent->name + "'");
        return;
    }
    // Read while the old parent is still set; later these would be computed through the new one.
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();
    auto owned = DetachFromOwner();
    if (!owned) return;
    parent = newParent;
    Scene* newScene = newParent ? newParent->scene : scene;
    std::function<void(Node&)> setScene = [&](Node& n) {
        n.scene = newScene;
        for (auto& c : n.children) setScene(*c);
    };
    setScene(*this);
    if (newParent)
        newParent->children.push_back(std::move(owned));
    else
        newScene->roots.push_back(std::move(owned));
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
        // Undoes the parent's scale per axis: world 2 under parent 4 gives 0.5, under -4 gives
        // -0.5. The 1e-6 floor avoids dividing by zero, and 1e-12 keeps sign(0) from zeroing the
        // result.
        localScale =
            worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale + glm::vec3(1e-12f));
    }
    // The new parent may differ in activity; this comes last so callbacks see the final place and
    // transform.
    ApplyActiveInHierarchy();
}

Node* Node::Child(size_t index) const { return index < children.size() ? children[index].get() : nullptr; }

Node* Node::FindChild(std::string_view childName) const {
    for (auto& c : children)
        if (c->name == childName) return c.get();
    return nullptr;
}

// For "a/b", the first pass finds a and leaves "b", the second finds b. A missing part gives null,
// and so does an empty path.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        current = current->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current == this ? nullptr : current);
}

Node* Node::FindDeep(std::string_view descendantName, bool includeInactive) const {
    for (auto& c : children) {
        if (!includeInactive && !c->activeInHierarchy) continue;
        if (c->name == descendantName) return c.get();
        if (auto* n = c->FindDeep(descendantName, includeInactive)) return n;
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    auto& list = parent ? parent->children : scene->roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    auto& list = parent ? parent->children : scene->roots;
    int current = SiblingIndex();
    if (current < 0) return;
    MarkHierarchyChanged();
    auto owned = std::move(list[current]);
    list.erase(list.begin() + current);
    // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C. Clamping
    // turns a huge index into the last place.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent)
        if (n == ancestor) return true;
    return false;
}

void Node::ForEachInSubtree(const std::function<void(Node&)>& fn, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy) return;
    fn(*this);
    for (size_t i = 0; i < children.size(); ++i) children[i]->ForEachInSubtree(fn, includeInactive);
}

glm::vec3 Node::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation)); }
void Node::SetLocalEulerAngles(glm::vec3 degrees) { localRotation = glm::quat(glm::radians(degrees)); }

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position x
// 5, local x 1 lands at 7.
glm::mat4 Node::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1), localPosition);
    m *= glm::toMat4(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Node::LocalToWorld() const { return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix(); }
glm::mat4 Node::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Node::Position() const { return parent ? parent->TransformPoint(localPosition) : localPosition; }
void Node::SetPosition(glm::vec3 world) { localPosition = parent ? parent->InverseTransformPoint(world) : world; }

glm::quat Node::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
void Node::SetRotation(glm::quat world) { localRotation = parent ? glm::inverse(parent->Rotation()) * world : world; }

glm::vec3 Node::EulerAngles() const { return glm::degrees(glm::eulerAngles(Rotation())); }
void Node::SetEulerAngles(glm::vec3 degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

// Multiplies per axis and ignores rotation, so skew from a rotated child under an uneven parent
// scale is not represented.
glm::vec3 Node::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

glm::vec3 Node::TransformPoint(glm::vec3 local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1)); }
glm::vec3 Node::InverseTransformPoint(glm::vec3 world) const { return glm::vec3(WorldToLocal() * glm::vec4(world, 1)); }
glm::vec3 Node::TransformDirection(glm::vec3 local) const { return Rotation() * local; }
glm::vec3 Node::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Node::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Node::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Node::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    glm::vec3 dir = worldTarget - Position();
    // So short a direction gives no usable heading, and normalizing it could divide by zero, so
    // the rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

// The component is stored, linked and indexed before OnAttached, so that hook can already look up
// siblings. An open build scope queues Awake even on an inactive node; otherwise the behaviour
// waits until ApplyActiveInHierarchy finds its node activated.
void Node::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->node = this;
    components.push_back(std::move(component));
    MarkHierarchyChanged();
    TypeIndex::Added(*raw);
    raw->OnAttached();
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        Engine::Register(b);
        if (BuildScope::IsOpen())
            Engine::QueueAwake(b);
        else if (activeInHierarchy)
            Engine::RunAwakeAndEnable(b);
    }
}

}  // namespace engine
