#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/image_effect.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// Passes the main camera's picture, with its depth, through a material; without one, unchanged.
class DepthTe final : public engine::ImageEffect {
public:
    static void Describe(Description<DepthTe>& type) { type.Field("mat", &DepthTe::mat); }

    void OnStart() override;
    void Render(const engine::RenderTexture& source, engine::RenderTexture& destination) override;

    std::shared_ptr<engine::Material> mat;
};

/// An image effect that changes nothing.
class hha final : public engine::ImageEffect {
public:
    void Render(const engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

/// Outlines the top of its object's box, and logs one corner.
class TestCollider final : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<engine::BoxCollider> mycollider;
};

/// Logs its object's matrix.
class TestMatrix final : public Component {
public:
    void OnStart() override;
};

/// Widens its object with the screen.
class TestScale final : public Component {
public:
    void OnStart() override;
};

/// Draws two vectors, and the upright part of each.
class TestVector final : public Component {
public:
    static void Describe(Description<TestVector>& type) {
        type.Field("a", &TestVector::a).Field("b", &TestVector::b);
    }

    void OnFrame() override;

    Vec3 a{-1, 1, 0};
    Vec3 b{-1, 1, 1};
};

/// Rings the middle of the main camera's near plane while it is enabled.
class NewBehaviourScript final : public Component {
public:
    void OnFrame() override;
};

/// Gives an object's material the matrix "_MATRIX_MVP", from its space to the main camera's clip.
class MatrixT final : public Component {
public:
    static void Describe(Description<MatrixT>& type) {
        type.Field("debugObject", &MatrixT::debugObject);
    }

    void OnStart() override;

    Ref<SceneObject> debugObject;
};

/// Row by row.
std::string FormatMatrix(const engine::Mat4& matrix);
std::string FormatPoint(const Vec3& point);

}  // namespace kestrova
