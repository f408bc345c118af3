/*
 * Lists every live model and builds a model's data when it is first asked for.
 */
#include "platform/animation/model.h"

namespace {

std::vector<const Model*>& catalogue() {
    // Being local, the list exists before the first model enters itself, whatever the order in
    // which global models are constructed, and it outlives them.
    static std::vector<const Model*> models;
    return models;
}

}  // namespace

int ModelData::bone_index(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : int(found - bones.begin());
}

const Clip* ModelData::clip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

Model::Model(std::string name, std::function<ModelData()> build) : name_(std::move(name)), build_(std::move(build)) {
    catalogue().push_back(this);
}

Model::~Model() {
    std::erase(catalogue(), this);
}

const ModelData& Model::data() const {
    // Built once and then kept, so pointers to its clips stay valid while the model lives.
    if (!data_) data_ = build_();
    return *data_;
}

std::span<const Model* const> Model::all() {
    return catalogue();
}
