#pragma once

#include "framework/core/state_machine.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// Logs the times at which one routine starts, another that it awaits ends, and it ends itself.
class example final : public Component {
public:
    void OnStart() override;
};

/// The same on the `Handler`, where it outlives the scene.
class HandlerTest final : public Component {
public:
    static void Describe(Description<HandlerTest>& type) { type.Method("st", &HandlerTest::st); }

    void st();
};

/// Shows that a routine which never has to wait is over when starting it returns.
class yieldTest final : public Component {
public:
    void OnStart() override { StartRoutine(Count()); }

    int n = 0;

private:
    Routine Count();
};

/// Logs a series that grows by 2 %, rounded up, at each step.
class TestStart final : public Component {
public:
    static void test(int n);

    void OnWake() override;
};

/// Has a routine that only waits for the end of the frame.
class TestUnLoad final : public Component {
public:
    static Routine unload();
};

/// Does nothing: a place in a scene for a developer's next experiment.
class BlankScript final : public Component {};

/// The least that a state machine's owner and one of its states can be.
class Peopele final : public Component {};

class PeopleIdle final : public FSMState<Peopele> {
public:
    using FSMState::FSMState;
};

}  // namespace kestrova
