/*
 * Keeps the process-wide lists of what a frame draws, and runs the renderer's frame only while
 * there is a camera or a layer. Add and Remove for those two report to Joined and Left, which
 * count members and install or remove the Render phase hook. Lights and renderers are listed
 * without being counted, so they do not start frames by themselves. The lists hold plain pointers
 * and own nothing, so an object must be removed before it is destroyed.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

struct Lists {
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<RendererComponent*> renderers;
    std::vector<RenderLayer*> layers;
    // Cameras plus layers; the hook is installed while this is above 0.
    std::size_t members = 0;
    int hook = 0;
};

// Built on first use, so registration works however early it happens.
Lists& State() {
    static Lists lists;
    return lists;
}

// Returns false for an item already listed, so that a repeated Add is not counted twice.
template <typename T>
bool Insert(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) != list.end()) {
        return false;
    }
    list.push_back(item);
    return true;
}

// Returns false for an unlisted item, which keeps the member count from dropping below zero. The
// order of the rest is kept.
template <typename T>
bool Erase(std::vector<T*>& list, T* item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) {
        return false;
    }
    list.erase(it);
    return true;
}

}  // namespace

void RenderRegistry::Joined() {
    Lists& state = State();
    if (state.members++ == 0) {
        state.hook = Runtime::AddHook(FramePhase::Render, [] { Renderer::Get().RenderFrame(); });
    }
}

void RenderRegistry::Left() {
    Lists& state = State();
    if (--state.members == 0) {
        Runtime::RemoveHook(state.hook);
        state.hook = 0;
    }
}

void RenderRegistry::Add(Camera* camera) {
    if (Insert(State().cameras, camera)) {
        Joined();
    }
}
void RenderRegistry::Remove(Camera* camera) {
    if (Erase(State().cameras, camera)) {
        Left();
    }
}
void RenderRegistry::Add(Light* light) {
    Insert(State().lights, light);
}
void RenderRegistry::Remove(Light* light) {
    Erase(State().lights, light);
}
// Renderers are many: each knows its slot, and removal moves the last one into it.
void RenderRegistry::Add(RendererComponent* renderer) {
    if (renderer->registered_) {
        return;
    }
    auto& list = State().renderers;
    renderer->registryIndex_ = list.size();
    renderer->registered_ = true;
    list.push_back(renderer);
}
void RenderRegistry::Remove(RendererComponent* renderer) {
    if (!renderer->registered_) {
        return;
    }
    auto& list = State().renderers;
    // With A, B, C listed, removing A puts C into slot 0 and leaves C, B. When the renderer is
    // itself the last, it is written onto its own slot and then popped.
    RendererComponent* last = list.back();
    list[renderer->registryIndex_] = last;
    last->registryIndex_ = renderer->registryIndex_;
    list.pop_back();
    renderer->registered_ = false;
}
void RenderRegistry::Add(RenderLayer* layer) {
    if (Insert(State().layers, layer)) {
        Joined();
    }
}
void RenderRegistry::Remove(RenderLayer* layer) {
    if (Erase(State().layers, layer)) {
        Left();
    }
}

// This and the next three return the live lists, so adding or removing an entry while looping over
// one invalidates the loop's iterators.
const std::vector<Camera*>& RenderRegistry::cameras() {
    return State().cameras;
}
const std::vector<Light*>& RenderRegistry::lights() {
    return State().lights;
}
const std::vector<RendererComponent*>& RenderRegistry::renderers() {
    return State().renderers;
}
const std::vector<RenderLayer*>& RenderRegistry::layers() {
    return State().layers;
}
bool RenderRegistry::IsFrameHookInstalled() {
    return State().hook != 0;
}

}  // namespace Engine
