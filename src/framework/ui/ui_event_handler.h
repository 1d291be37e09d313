#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "framework/core/arguments.h"
#include "framework/core/singleton.h"

namespace kestrova {

enum class UIEventType { Click, Press, UnPress };

/// Marks a clickable object. Its button calls `DoAction`, which tells every listening panel.
class UIEvent final : public Component {
public:
    static void Describe(Description<UIEvent>& type);

    void DoAction();

    UIEventType eventType = UIEventType::Click;
    std::string eventValue;
};

/// A scene's hub for clicks and for named messages between components that do not know each other.
///
/// A broadcast reaches those who were listening when it began, so a screen never gets the click
/// that opened it.
class UIEventHandler final : public SingletonVelmor<UIEventHandler> {
public:
    template <class Owner, class Method>
    void RegisterAction(Owner* owner, Method action) {
        onDoAction.Add(owner, action);
    }
    template <class Owner, class Method>
    void UnRegisterAction(Owner* owner, Method action) {
        onDoAction.Remove(owner, action);
    }

    /// `uiEvent` may be null.
    void DoAction(UIEventType eventType, UIEvent* uiEvent, const std::string& eventValue) const {
        onDoAction.Raise(eventType, uiEvent, eventValue);
    }

    template <class Owner, class Method>
    void RegisterMessage(Owner* owner, Method message) {
        sendMyMessage.Add(owner, message);
    }
    template <class Owner, class Method>
    void UnRegisterMessage(Owner* owner, Method message) {
        sendMyMessage.Remove(owner, message);
    }
    void Send(std::string_view messagetype, const Arguments& objects = {}) const {
        sendMyMessage.Raise(messagetype, objects);
    }

    /// After `time` game seconds, unless the hub is gone by then.
    void DelayHandle(std::function<void()> fuc, float time);

    engine::Event<UIEventType, UIEvent*, const std::string&> onDoAction;
    engine::Event<std::string_view, const Arguments&> sendMyMessage;

private:
    static Routine DelayHandleC(std::function<void()> fuc, float time);
};

}  // namespace kestrova
