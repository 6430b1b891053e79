/*
 * Gives animation tests a three-object hierarchy, clips whose value can be read off one x
 * coordinate, and an Animator built from JSON. A test calls MakeAnimator, evaluates it or steps
 * the world, and reads bone or child. States find their clips by clip name, and channels find
 * their objects by path below the animator's object.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/reflect/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace Engine {

// A root with "Bone" and "Bone/Child", and clips that hold a bone's x position.
class AnimatorFixture {
public:
    AnimatorFixture() {
        root = GameObject::Create("Root");
        bone = GameObject::Create("Bone")->transform();
        bone->SetParent(root->transform(), false);
        child = GameObject::Create("Child")->transform();
        child->SetParent(bone, false);
    }

    // x over the clip: constant when `to` equals `from`, else linear over the length.
    static std::shared_ptr<AnimationClip> MoveClip(const std::string& name, float from, float to,
                                                   float length, bool loop,
                                                   const std::string& path = "Bone") {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->loop = loop;
        ClipChannel channel;
        channel.path = path;
        channel.property = ClipProperty::Position;
        // Two keys with the other components 0, so x alone tells how far the clip is: from 0 to 1
        // over 1 s it reads 0.75 at 0.75 s.
        channel.times = {0.0f, length};
        channel.values = {Vector4(from, 0, 0, 0), Vector4(to, 0, 0, 0)};
        clip->channels.push_back(channel);
        // Needs the channel in place, as the length comes from the key times.
        clip->RecalculateLength();
        return clip;
    }

    static std::shared_ptr<AnimatorController> Controller(const std::string& json) {
        auto controller = std::make_shared<AnimatorController>();
        FromJsonStrict(json, *controller, "test controller");
        return controller;
    }

    Animator* MakeAnimator(const std::string& json, std::vector<std::shared_ptr<AnimationClip>> clips) {
        // Adds another Animator to root on each call, so a test calls it once and swaps clips
        // later through SetClips.
        Animator* animator = root->AddComponent<Animator>();
        animator->SetController(Controller(json));
        animator->SetClips(std::move(clips));
        return animator;
    }

    TestWorld world;
    GameObject* root;
    Transform* bone;
    Transform* child;
};

}  // namespace Engine
