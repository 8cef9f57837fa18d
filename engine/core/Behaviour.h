#pragma once
// A component with a lifecycle, called by the engine. The order of calls, written once:
//  1. A subtree built by a template or scene builder (inside a BuildScope) gets Awake, then OnEnable,
//     behaviour by behaviour, once the whole subtree exists: lower ExecutionOrder() first, then creation
//     order (builders create parents before children, so a parent's behaviours come first).
//     A component added outside a build scope to an active node gets Awake and OnEnable at once.
//  2. A node created or built inactive gets Awake on its first activation, then OnEnable.
//  3. A behaviour destroyed during its own Awake (a duplicate singleton) gets no OnEnable and no Start.
//  4. Start runs once, at the start of the next frame's update phase, before the behaviour's first Update.
//  5. Per frame: fixed steps (FixedUpdate, then physics), Update, routines and tweens, LateUpdate,
//     deferred destroys, render. Within each kind, lower ExecutionOrder() first, then creation order.
//  6. Deactivating a node calls OnDisable on the enabled behaviours of its subtree; activating calls OnEnable.
//  7. Destroy is deferred to the end of the frame and safe to call twice; children are torn down before
//     their parent: OnDisable (if enabled) then OnDestroy, then the objects are freed and handles read null.
//     A behaviour whose OnEnable ran never misses its OnDisable.
#include "engine/core/Component.h"
#include "engine/core/common/PointerEventData.h"

namespace engine {

class Collider;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    virtual int ExecutionOrder() const { return 0; }              // lower runs earlier
    unsigned DeactivationCount() const { return deactivations; }  // rises each time it stops being active and enabled

    // Lifecycle (see the list above)
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Pointer on this node's collider or UI rect
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnPointerDrag(PointerEventData&) {}
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    // Triggers, each fixed step
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

private:
    friend class Engine;
    friend class Node;
    bool enabled = true;
    bool awoken = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool started = false;
    unsigned deactivations = 0;
    uint64_t sequence = 0;  // creation order
    long registryIndex = -1;
};

}  // namespace engine
