#pragma once

#include <bitset>
#include <cstddef>

namespace Engine {

// Held state and this frame's press and release edges of N buttons. A press and a release within one
// frame show both edges, so a quick tap is never lost.
template <std::size_t N>
class ButtonStates {
public:
    bool IsHeld(std::size_t index) const { return index < N && held_[index]; }
    bool WentDown(std::size_t index) const { return index < N && down_[index]; }
    bool WentUp(std::size_t index) const { return index < N && up_[index]; }
    bool AnyHeld() const { return held_.any(); }
    bool AnyWentDown() const { return down_.any(); }

    // False when nothing changed (a press of a held button, a release of a free one).
    bool Press(std::size_t index) {
        if (index >= N || held_[index]) {
            return false;
        }
        held_[index] = true;
        down_[index] = true;
        return true;
    }
    bool Release(std::size_t index) {
        if (index >= N || !held_[index]) {
            return false;
        }
        held_[index] = false;
        up_[index] = true;
        return true;
    }

    void ClearEdges() {
        down_.reset();
        up_.reset();
    }
    void Clear() {
        held_.reset();
        ClearEdges();
    }

private:
    std::bitset<N> held_;
    std::bitset<N> down_;
    std::bitset<N> up_;
};

}  // namespace Engine
