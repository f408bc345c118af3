#include "online/account/start_up/save_view.h"

#include <spdlog/spdlog.h>

#include "core/save_record.h"
#include "platform/scene/scene.h"
#include "platform/services/save_store.h"
#include "platform/services/services.h"

PlayerState local_save_view(Services& services) {
    std::optional<PlayerState> record;
    const auto read = [&](const std::string& text) { return (record = read_record(text)).has_value(); };
    if (services.saves().peek(std::string(save_identifier), read)) return *record;
    return {.round = 0, .gold = 0};
}

std::string String(const PlayerState& view) {
    std::vector<std::string> trainings;
    for (const DateTime begun : view.TrainingT) trainings.push_back(format_date(begun));
    return fmt::format("{}\n{}\n{}\n{}\n{}", fmt::join(view.present_code, " "), fmt::join(trainings, " "),
                       fmt::join(view.bgm, " "), fmt::join(std::span(view.tower_damage_up).first(4), " "),
                       view.LoadTime);
}

void temp_obj::on_create() {
    savefile = local_save_view(scene().services());
    spdlog::debug("{}", savefile.round);
}
