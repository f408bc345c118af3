#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/kit/shape.h"

namespace kit {

/// The last coat that every model gets.
struct Finish {
    float variation = 0.035f;  ///< how much faces differ in brightness
    float foot_shade = 0.2f;   ///< how much darker and cooler the foot is; 0 for land and for what flies or is held
};

/// Puts shapes on named bones and gathers clips. Shapes and pivots are all given in model space, in the rest pose, and
/// the bone "root" is always there. It converts to a model, so a `Model`'s function may simply return it.
///
///     ModelBuilder mill(tower);
///     mill.part("sails", "root", hub, sails.at(hub));
///     mill.clip({.name = "Turn", .length = 6, .tracks = {spin("sails", axis_z)}});
///
/// Naming a bone that does not exist throws.
class ModelBuilder {
public:
    ModelBuilder() = default;
    explicit ModelBuilder(const Shape& still) { add(still); }

    /// A new bone, with what it carries.
    ModelBuilder& part(std::string name, std::string_view parent, Vec3 pivot, const Shape& shape = {});

    /// Two bones: "<name>_r" as given, on the +x side, and its mirror image "<name>_l". Where the parent is such a pair
    /// too, each side hangs from its own.
    ModelBuilder& pair(const std::string& name, const std::string& parent, Vec3 pivot, const Shape& shape = {});

    ModelBuilder& add(const Shape& shape);
    ModelBuilder& add(std::string_view bone, const Shape& shape);

    /// Adds a clip, or replaces the one of the same name. The first is the rest state; later ones override earlier.
    ModelBuilder& clip(Clip clip);
    ModelBuilder& clips(std::vector<Clip> clips);

    /// Hangs another model from a bone: a rider on a horse. Its bones get the prefix (its root becomes "<prefix>root"),
    /// and its clips are merged into those of the same name here, whose length and parameters hold.
    ModelBuilder& attach(const ModelBuilder& other, std::string_view bone, Vec3 offset, const std::string& prefix);

    // These act on all that has been added so far: shapes, pivots and clips.
    ModelBuilder& scale(float factor);
    ModelBuilder& shift(Vec3 offset);
    ModelBuilder& face_backwards();  ///< for the few models that face -z
    ModelBuilder& restyle(const std::function<Shape(const Shape&)>& change);

    ModelBuilder& finish(Finish finish);

    Vec3 pivot(std::string_view bone) const;
    Shape rest_shape() const;                                  ///< all of it as one still shape
    Shape posed_shape(std::string_view clip, float at) const;  ///< the same at a moment of a clip: statues

    ModelData build() const;
    operator ModelData() const { return build(); }

private:
    int index_of(std::string_view bone) const;

    ModelData rig_;                       ///< bones and clips; its vertices stay empty
    std::vector<Shape> shapes_{Shape{}};  ///< one for each bone
    Finish finish_;
};

}  // namespace kit
