/*
 * Awake passes the root of its tree, so parents and siblings persist too.
 */
#include "shell/kit/MyDontDestory.h"

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

void MyDontDestory::Awake() { engine::SceneManager::DontDestroyOnLoad(GetNode()->Root()); }
