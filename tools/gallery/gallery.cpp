/*
 * Renders models, animation clips and effects offscreen and gathers the pictures into contact
 * sheets, one set for each top folder of their names. write_gallery selects by prefix, and
 * TileMaker turns a model into one tile and a clip or effect into a strip of frames. Each tile
 * goes through the same steps: frame a view on the subject's extent, draw the lawn and the
 * subject, then read the picture back. Sounds are saved separately at the end.
 */
#include "gallery/gallery.h"

#include <fmt/format.h>

#include <map>

#include "content/kit/palette.h"
#include "gallery/contact_sheet.h"
#include "platform/render/particles.h"
#include "platform/render/studio.h"
#include "platform/visuals/model_view.h"
#include "platform/window/surface.h"
#include "player/recording.h"

namespace {

// Also the number of columns in a strip sheet, so that one clip or effect fills exactly one row.
constexpr int frames_in_strip = 8;
constexpr Colour lawn_colour = palette::grass.mixed(palette::grey, 0.4f);

/// How much of an endless effect is shown.
constexpr float longest_effect = 2;

// Two triangles two units across, lying flat at height 0; stage() scales them to reach the view's
// far plane.
ModelData lawn_square() {
    ModelData square;
    for (const Vec2& corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}) {
        square.vertices.push_back({{corner.x, 0, corner.y}, axis_y});
    }
    return square;
}

// With no points, high stays below low, and the clamp turns the negative size into zero.
Vec3 size_of(std::span<const Vec3> points) {
    Vec3 low{1e9f}, high{-1e9f};
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return glm::max(high - low, 0.f);
}

// A name without a slash comes back whole, for npos + 1 wraps round to 0.
std::string_view last_part(std::string_view name) {
    return name.substr(name.rfind('/') + 1);
}

/// The models or effects whose names begin with `prefix`, by the first folder of their names.
template <class Thing>
std::map<std::string, std::vector<const Thing*>> by_folder(std::string_view prefix) {
    std::map<std::string, std::vector<const Thing*>> folders;
    for (const Thing* thing : Thing::all()) {
        const std::string& name = thing->name();
        // A name without a slash becomes its own folder, since substr then takes all of it.
        if (name.starts_with(prefix)) folders[name.substr(0, name.find('/'))].push_back(thing);
    }
    return folders;
}

/// Takes the tiles of the sheets, each on a lawn.
class TileMaker {
public:
    void add_model(ContactSheet& sheet, const Model& model) {
        const Playback rest = rest_playback(model.data());
        const std::vector<Vec3> corners = posed_corners(model.data(), rest);
        const Vec3 size = size_of(corners);
        stage(large_, large_.frame(corners, 22), {.model = &model, .playback = rest}, corners);
        sheet.add(large_.stage().read(), fmt::format("{} {}t {:.1f}x{:.1f}x{:.1f}", last_part(model.name()),
                                                     corners.size() / 3, size.x, size.y, size.z));
    }

    void add_clip(ContactSheet& sheet, const Model& model, const Clip& clip) {
        const auto playback = [&](int frame) {
            // A loop ends where it begins, so its eight frames stop at 7/8 and do not show the
            // first pose twice. Any other clip divides by 7, so that the last frame reaches 1 and
            // shows the final pose.
            return Playback{&clip, float(frame) / (clip.end == ClipEnd::loop ? frames_in_strip : frames_in_strip - 1)};
        };
        // One view is framed on the poses of all the frames, so that the camera holds still along
        // the strip and no movement leaves the picture.
        std::vector<Vec3> swept;
        for (int frame = 0; frame < frames_in_strip; ++frame) {
            std::ranges::copy(posed_corners(model.data(), playback(frame)), std::back_inserter(swept));
        }
        std::string caption = fmt::format("{}: {}, {} s", model.name(), clip.name, clip.length);
        for (const ClipEvent& event : clip.events) caption += fmt::format(", {} at {}", event.name, event.at);

        const Viewpoint view = small_.frame(swept);
        for (int frame = 0; frame < frames_in_strip; ++frame) {
            stage(small_, view, {.model = &model, .playback = playback(frame)}, swept);
            // The exchange leaves the caption empty after the first tile, which gives it the rest
            // of the row to run over.
            sheet.add(small_.stage().read(), std::exchange(caption, {}));
        }
    }

    void add_effect(ContactSheet& sheet, const Effect& effect) {
        const float length = effect.length() == endless ? longest_effect : effect.length();
        // The shares run from (1/9)^1.5, about 0.04, to (8/9)^1.5, about 0.84, so neither the very
        // start nor the very end is drawn.
        const auto fill_batch = [&](const Viewpoint& view, int frame) {
            // Most happens at the start, so the frames are closer together there.
            const float share = std::pow((float(frame) + 1) / (frames_in_strip + 1), 1.5f);
            sprites_.begin(view);
            add_particles(sprites_, {.effect = &effect, .age = length * share});
        };
        // The origin is included so that the view has a point to frame even when no particle
        // shows.
        std::vector<Vec3> swept{Vec3{}};
        // The batch needs a view before it has corners, while the final view is framed on those
        // corners. A first pass from a wide view measures them.
        const Viewpoint from_afar = small_.frame(std::array{Vec3{-100}, Vec3{100}});
        for (int frame = 0; frame < frames_in_strip; ++frame) {
            fill_batch(from_afar, frame);
            // Sparks that fall far are cut off at -1, or they would pull the lawn down and widen
            // the view.
            for (const auto& corner : sprites_.corners())
                swept.push_back(with_y(corner.position, std::max(corner.position.y, -1.f)));
        }
        std::string caption = fmt::format("{}, {} s, {:.1f} across", effect.name(), effect.length(), size_of(swept).x);

        const Viewpoint view = small_.frame(swept, 24);
        for (int frame = 0; frame < frames_in_strip; ++frame) {
            stage(small_, view, {}, swept);
            // The batch is filled again for the final view, and drawn after the lawn because
            // stage() starts the picture.
            fill_batch(view, frame);
            sprite_pass_.draw(sprites_);
            sheet.add(small_.stage().read(), std::exchange(caption, {}));
        }
    }

private:
    void stage(Studio& studio, const Viewpoint& view, const ModelDraw& subject, std::span<const Vec3> extent) {
        // Starting at 0 keeps the lawn from rising above the ground when the subject floats. The
        // extra 0.01 in its placement keeps it from flickering through faces that lie on the
        // ground.
        float lowest = 0;
        for (const Vec3& point : extent) lowest = std::min(lowest, point.y);
        std::vector<ModelDraw> draws{
            {.model = &lawn_,
             .matrix = placement(with_y(view.position, lowest - 0.01f), {}, Vec3{view.far_plane}),
             .tint = lawn_colour,
             .casts_shadow = false}};
        // Effects pass a subject without a model, which leaves the lawn alone in the picture.
        if (subject.model) draws.push_back(subject);
        studio.draw(draws, view, lawn_colour);
    }

    // Members are built in the order of declaration, so the surface exists before the studios and
    // sprite pass that draw, and outlives them.
    Surface surface_{Surface::Kind::offscreen, {16, 16}};
    Model lawn_{"gallery/lawn", lawn_square};
    Studio large_{{280, 250}};
    Studio small_{{176, 164}};
    SpriteBatch sprites_;
    SpritePass sprite_pass_;
};

}  // namespace

void write_gallery(const std::filesystem::path& folder, std::string_view prefix) {
    const auto models = by_folder<Model>(prefix);
    const auto effects = by_folder<Effect>(prefix);
    // Both "" and "so" match here, but "sounds/x" does not, as the prefix must be a beginning of
    // the word.
    const bool sounds = std::string_view("sounds").starts_with(prefix);
    if (models.empty() && effects.empty() && !sounds)
        throw std::runtime_error(fmt::format("no model or effect is named {}...", prefix));
    // Made only after the check above, so a mistyped prefix leaves no empty folder behind.
    std::filesystem::create_directories(folder);
    TileMaker tiles;

    for (const auto& [name, members] : models) {
        ContactSheet portraits(folder / (name + "-models"), 5, 3);
        ContactSheet strips(folder / (name + "-clips"), frames_in_strip, 5);
        for (const Model* model : members) {
            tiles.add_model(portraits, *model);
            for (const Clip& clip : model->data().clips) tiles.add_clip(strips, *model, clip);
        }
        // Saves the last page that is partly full; a folder whose models have no clips gets no
        // clip sheet.
        portraits.finish();
        strips.finish();
    }
    for (const auto& [name, members] : effects) {
        ContactSheet strips(folder / (name + "-effects"), frames_in_strip, 5);
        for (const Effect* effect : members) tiles.add_effect(strips, *effect);
        strips.finish();
    }
    if (!sounds) return;
    std::filesystem::create_directories(folder / "sounds");
    for (const Sound* sound : Sound::all()) {
        std::string name = sound->name();
        // Slashes in a name would point into subfolders that nobody has created.
        std::ranges::replace(name, '/', '-');
        const std::filesystem::path file = folder / "sounds" / (name + ".wav");
        save_wav(sound->samples(), file);
        fmt::print("{}\n", file.string());
    }
}
