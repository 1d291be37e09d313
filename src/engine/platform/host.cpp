/*
 * Queues the host's messages to the game, hands them to scene objects by name once a frame, and
 * writes a host call as one line of text.
 */
#include "engine/platform/host.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

void Host::Send(std::string object, std::string method, std::string text) {
    messages_.push_back({std::move(object), std::move(method), std::move(text)});
}

void Host::DeliverMessages() {
    // Comes before the queue is taken, so what an override sends from here still arrives in this
    // frame.
    BeginFrame();

    // What is sent in answer to these waits for the frame after.
    for (const Message& message : std::exchange(messages_, {})) {
        SceneObject* receiver = Scene::Get().Find(message.object);
        // A found object that refuses the message is logged like a missing one.
        if (!receiver || !receiver->Send(message.method, message.text)) {
            Log::Warning("No object \"{}\" takes the host's message \"{}\"", message.object,
                         message.method);
        }
    }
}

std::string FormatHostCall(std::string_view method, std::span<const Host::Parameter> parameters) {
    std::vector<std::string> texts;
    for (const Host::Parameter& parameter : parameters) {
        texts.push_back(
            std::visit([](const auto& value) { return fmt::to_string(value); }, parameter));
    }
    return fmt::format("{}({})", method, fmt::join(texts, ", "));
}

}  // namespace engine
