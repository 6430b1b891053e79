#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace ModelGen {

// Flat-shaded low-poly geometry for one skinned mesh: every face has its own vertices, so each keeps
// its face normal, its part's colour and its part's bone.
class ShapeBuilder {
public:
    struct Vertex {
        Engine::Vector3 position;
        Engine::Vector3 normal;
        Engine::Color color;
        std::uint16_t joint;
    };

    // `place` takes the shape from its own space (centred at the origin) into the model's bind space.
    void AddBox(const Engine::Vector3& size, const Engine::Matrix4x4& place, const Engine::Color& color,
                std::uint16_t joint);
    void AddCylinder(float diameter, float height, int sides, const Engine::Matrix4x4& place,
                     const Engine::Color& color, std::uint16_t joint);
    void AddSphere(float diameter, int sides, const Engine::Matrix4x4& place, const Engine::Color& color,
                   std::uint16_t joint);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    // A flat polygon (convex, counter-clockwise seen from outside) as a triangle fan.
    void AddFace(const std::vector<Engine::Vector3>& corners);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Engine::Matrix4x4 place_{1.0f};
    Engine::Color color_;
    std::uint16_t joint_ = 0;
};

}  // namespace ModelGen
