#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

struct Vertex {
    Vec3 position;
    Vec3 normal;
    std::array<std::uint8_t, 4> colour{255, 255, 255, 255};  ///< sRGB and alpha
    std::uint8_t bone = 0;
    std::uint8_t glow = 0;  ///< 255: shines by itself, unlit
    std::uint8_t dye = 0;   ///< 255: multiplied by the instance's dye (team colours, slime colours)
    std::uint8_t sway = 0;  ///< 255: moves most in the wind (leaves, banners)
};

/// A rigid limb. Its vertices and its pivot are given in model space, in the rest pose.
struct Bone {
    std::string name;
    int parent = -1;  ///< always before its children
    Vec3 pivot{};
};

inline constexpr int most_bones = 32;

/// What a model is made of. Models face +z.
struct ModelData {
    std::vector<Vertex> vertices;  ///< three to a triangle; cross(b - a, c - a) points out of the front
    std::vector<Bone> bones{{"root"}};
    std::vector<Clip> clips;

    int bone_index(std::string_view name) const;  ///< -1 when there is none
    const Clip* clip(std::string_view name) const;
};

/// A named model, built the first time that it is needed. Define each as a constant of `namespace models`; it lists
/// itself for the gallery, whose sheets go by the name's folder ("enemies/orc").
class Model {
public:
    Model(std::string name, std::function<ModelData()> build);
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    ~Model();

    const std::string& name() const { return name_; }
    const ModelData& data() const;

    static std::span<const Model* const> all();

private:
    std::string name_;
    std::function<ModelData()> build_;
    mutable std::optional<ModelData> data_;
};
