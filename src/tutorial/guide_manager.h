#pragma once

#include <memory>
#include <vector>

#include "framework/core/vocabulary.h"
#include "tutorial/guide.h"

namespace kestrova {

/// A scene's tutorial steps, which the screens start, end and test by type.
///
/// Only `Add` needs a step's definition; for the rest its declaration will do. Starting or ending
/// a type that was not added does nothing.
class GuideManager : public Component {
public:
    void OnWake() override { Init(); }

    /// Whether the step started last is still to be done.
    virtual bool isRuning() const { return currentGuide && !currentGuide->IsDone(); }

    template <class Step>
    void Add() {
        if (!Get<Step>()) Add(&kTag<Step>, std::make_unique<Step>());
    }
    void Remove(const Guide& guide);

    /// Null for a type that was not added.
    template <class Step>
    Guide* Get() const {
        return Find(&kTag<Step>);
    }

    template <class Step>
    void StartGuide() {
        if (Guide* guide = Get<Step>()) guide->StartGuide();
    }

    /// After `waitTime` game seconds, whatever has happened meanwhile, unless the scene has gone.
    template <class Step>
    void StartGuide(float waitTime) {
        CallLater("StartGuide", waitTime, [this] { StartGuide<Step>(); });
    }

    template <class Step>
    void EndGuide() {
        if (Guide* guide = Get<Step>()) guide->EndGuide();
    }

    /// Whether this step was started last, ended or not.
    template <class Step>
    bool GuideState() const {
        return currentGuide && currentGuide == Get<Step>();
    }

    /// Null before the first step.
    Guide* currentGuide = nullptr;

    /// The step that was current before it; null before the second step.
    Guide* previousGuide = nullptr;

    /// Set by every start, and cleared by the steps that close a phase. It blocks the back key.
    bool isGuideIng = false;

protected:
    /// Adds the steps.
    virtual void Init() = 0;

private:
    /// Its address stands for a type.
    template <class Step>
    static constexpr char kTag = 0;

    struct Entry {
        const char* tag = nullptr;
        std::unique_ptr<Guide> guide;
    };

    void Add(const char* tag, std::unique_ptr<Guide> guide);
    Guide* Find(const char* tag) const;

    std::vector<Entry> guides;
};

}  // namespace kestrova
