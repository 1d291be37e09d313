#pragma once

#include <unordered_map>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/ref.h"

namespace engine::gl {

/// Owns one GL object, which is made when its name is first asked for.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (name_ != 0) Delete(1, &name_);
    }

    GLuint Name() {
        if (name_ == 0) Generate(1, &name_);
        return name_;
    }

    /// Lets go of the object; the next name is a new one.
    void Renew() {
        if (name_ != 0) Delete(1, &name_);
        name_ = 0;
    }

private:
    GLuint name_ = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// The GPU's copies of resources. Keeping them here leaves the resources free of GL, and free to
/// outlive a context.
template <class Copy>
class Copies {
public:
    /// A blank one at first.
    Copy& Of(const Tracked& original) {
        auto found = entries_.find(&original);

        // A new resource may have been given a dead one's address.
        if (found != entries_.end() && found->second.lifetime.IsOver()) {
            entries_.erase(found);
            found = entries_.end();
        }
        if (found == entries_.end()) {
            found = entries_.try_emplace(&original).first;
            found->second.lifetime = original.GetLifetime();
        }
        return found->second.copy;
    }

    /// Frees the copies whose originals are gone.
    void Sweep() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.lifetime.IsOver(); });
    }

private:
    struct Entry {
        Lifetime lifetime;
        Copy copy;
    };

    std::unordered_map<const Tracked*, Entry> entries_;
};

}  // namespace engine::gl
