#pragma once

namespace Lumaris {

// What outside code may do with a machine without knowing its state enumeration.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual void StartMachine() = 0;
    virtual void StopMachine() = 0;
    // The current state as the plain value of its enumeration.
    virtual int GetCurentState() const = 0;
};

}  // namespace Lumaris
