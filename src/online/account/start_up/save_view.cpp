#include "online/account/start_up/save_view.h"

#include <spdlog/spdlog.h>

#include "core/save_record.h"
#include "platform/scene/scene.h"
#include "platform/services/files.h"
#include "platform/services/save_store.h"
#include "platform/services/services.h"

PlayerState local_save_view(Services& services) {
    if (const auto text = services.saves().peek(std::string(save_identifier), save_record_kind))
        return read_record(*text).value();
    return {.round = 0, .gold = 0};
}

std::string unreadable_because(const Scene& scene, const ReadProblem& problem) {
    switch (problem.fault) {
        case ReadFault::denied: return scene.tr("파일을 읽을 권한이 없습니다", "the game is not allowed to read it");
        case ReadFault::not_a_file:
            return scene.tr("파일 자리에 파일이 아닌 것이 놓여 있습니다",
                            "something that is not a file stands in its place");
        case ReadFault::dead_link:
            return scene.tr("파일 자리에 지금은 없는 곳을 가리키는 링크가 놓여 있습니다",
                            "it is a link to something that is not there now");
        case ReadFault::too_large: return scene.tr("저장 파일이라기에는 너무 큽니다", "it is too large to be a save");
        case ReadFault::cut_short: return scene.tr("파일을 끝까지 읽지 못했습니다", "it could not be read to its end");
        default:
            return fmt::format(
                fmt::runtime(scene.tr("디스크가 오류를 알렸습니다 ({})", "the disk reported an error ({})")),
                problem.why());
    }
}

std::string unreadable_save_notice(const Scene& scene, const ReadProblem& problem, const std::filesystem::path& file) {
    return fmt::format(fmt::runtime(scene.tr(
                           "저장 파일을 지금은 읽을 수 없습니다: {}.\n파일은 손대지 않고 그대로 두었으며, 읽을 수 있을 "
                           "때까지 게임을 시작하지도 저장하지도 않습니다.\n아래 파일을 확인한 뒤 다시 시도해 "
                           "주세요.\n{}",
                           "Your save cannot be read right now: {}.\nIt has been left as it is, and the game will "
                           "neither start nor save until it can be read.\nCheck this file, then try again:\n{}")),
                       unreadable_because(scene, problem), file.string());
}

std::string other_key_line(const Scene& scene) {
    return scene.tr("저장 파일을 이 기기의 키로 열 수 없습니다.", "This device's key does not open the save.");
}

std::string other_key_notice(const Scene& scene, const std::filesystem::path& key) {
    return fmt::format(fmt::runtime(scene.tr(
                           "저장 파일이 이 기기의 키가 아닌 다른 키로 봉인되어 있습니다.\n파일은 손대지 않고 그대로 "
                           "두었으며, 그 위에 저장하지 않습니다.\n봉인한 키를 아래 파일에 되돌려 놓은 뒤 게임을 다시 "
                           "시작해 주세요.\n{}",
                           "Your save is sealed with a key other than this device's.\nIt has been left as it is, "
                           "and nothing will be saved over it.\nPut the key that sealed it back in this file, then "
                           "start the game again:\n{}")),
                       key.string());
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
