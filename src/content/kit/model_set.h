#pragma once

#include <deque>

#include "platform/animation/model.h"

namespace kit {

/// The models of one family, by kind (from 0) and grade (from 1), all made by one function. They are named
/// "<prefix><kind>_<grade>", or "<prefix><kind>" where there is only one grade. A kind with an empty name is a gap.
class ModelSet {
public:
    ModelSet(const std::string& prefix, const std::vector<std::string>& kinds, int grades,
             const std::function<ModelData(int kind, int grade)>& build);

    /// A grade out of range gives the nearest; an unknown kind throws.
    const Model& at(int kind, int grade = 1) const;

private:
    std::deque<std::optional<Model>> models_;
    int grades_;
};

}  // namespace kit
