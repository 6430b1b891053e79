#pragma once

namespace Lumaris::LevelSystem {

// A level's own behaviour, told of the level's moments in the order the level data lists it. Kinds are
// polymorphic records (`PolymorphicTypes<LevelSpecialBehaviour>`) named in the level's data.
class LevelSpecialBehaviour {
public:
    virtual ~LevelSpecialBehaviour() = default;

    virtual void OnLevelInitialised() {}
    virtual void OnLevelLoaded() {}
    virtual void OnLevelUnloaded() {}
    virtual void OnLevelStarted() {}
    virtual void OnLevelFailed() {}
    virtual void OnLevelCompleted() {}
    virtual void OnRoomEntered() {}
    virtual void OnRoomLeaved() {}
};

}  // namespace Lumaris::LevelSystem
