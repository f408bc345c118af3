#pragma once

class Model;
namespace sketch {
class Sheet;
}

/// A small drawing, made by code so that it is sharp at any size. Define each as a constant of `namespace icons`.
struct Icon {
    void (*draw)(sketch::Sheet&);
};

/// What an image shows: nothing, an icon, or the portrait of a model. Either converts to it.
struct Artwork {
    const Icon* icon = nullptr;
    const Model* model = nullptr;

    constexpr Artwork() = default;
    constexpr Artwork(const Icon& icon) : icon(&icon) {}
    constexpr Artwork(const Icon* icon) : icon(icon) {}
    constexpr Artwork(const Model& model) : model(&model) {}
    constexpr Artwork(const Model* model) : model(model) {}

    constexpr explicit operator bool() const { return icon || model; }
    constexpr bool operator==(const Artwork&) const = default;
};
