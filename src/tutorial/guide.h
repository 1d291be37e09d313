#pragma once

#include <string>

namespace kestrova {

class GuideManager;

/// One step of the tutorial. The `GuideManager` that it was added to owns it.
class Guide {
public:
    virtual ~Guide() = default;

    /// "type_" and the name of the step's class.
    virtual std::string Key() const;

    /// Kept in the profile under `Key`, unless the step has a flag of its own.
    virtual bool IsDone() const;
    virtual void SetDone(bool isDone);

    /// Makes this the current step, without ending the one before. The caller decides if it is due.
    void StartGuide();

    /// It stays the current step, and the tutorial running, unless `OnEnd` sees to that.
    void EndGuide() { OnEnd(); }

protected:
    virtual void OnStart() = 0;
    virtual void OnEnd() = 0;

    GuideManager& Manager() const { return *manager_; }

private:
    friend class GuideManager;

    GuideManager* manager_ = nullptr;
};

}  // namespace kestrova
