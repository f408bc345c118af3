/*
 * Keeps one slot for each kind and grade, kind by kind, so that a model is found by arithmetic
 * alone.
 */
#include "content/kit/model_set.h"

namespace kit {

ModelSet::ModelSet(const std::string& prefix, const std::vector<std::string>& kinds, int grades,
                   const std::function<ModelData(int, int)>& build)
    : grades_(grades) {
    for (int kind = 0; kind < int(kinds.size()); ++kind) {
        for (int grade = 1; grade <= grades; ++grade) {
            // Gaps take slots too, or later kinds would shift.
            std::optional<Model>& model = models_.emplace_back();
            if (kinds[kind].empty()) continue;
            const std::string suffix = grades > 1 ? "_" + std::to_string(grade) : "";
            // Captures copies, so the stored function does not depend on the constructor's
            // arguments.
            model.emplace(prefix + kinds[kind] + suffix, [=] { return build(kind, grade); });
        }
    }
}

const Model& ModelSet::at(int kind, int grade) const {
    // With 3 grades, kind 2 at grade 5 gives 2 * 3 + 3 - 1 = 8. A gap throws as well, from
    // value().
    return models_.at(kind * grades_ + std::clamp(grade, 1, grades_) - 1).value();
}

}  // namespace kit
