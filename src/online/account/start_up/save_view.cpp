/*
 * Reads the local save for the loading scene without touching the file, and words what the player
 * is told when that save is withheld or set aside. The notices are built from smaller texts: a
 * reason, a list of file names and shared sentences are put into a longer template. Both languages
 * of a template take the same arguments in the same order, so a change to one has to be made to
 * the other.
 */
#include "online/account/start_up/save_view.h"

#include <spdlog/spdlog.h>

#include <cstring>

#include "core/save_record.h"
#include "platform/scene/scene.h"
#include "platform/services/files.h"
#include "platform/services/save_store.h"
#include "platform/services/services.h"
#include "platform/text/utf8.h"

// value() throws on text that is not a record, so this relies on peek, given save_record_kind, to
// hand over only text that read_record accepts.
PlayerState local_save_view(Services& services) {
    if (const auto text = services.saves().peek(std::string(save_identifier), save_record_kind))
        return read_record(*text).value();
    // Fields not named here keep PlayerState's own defaults. Round 0 is what callers can test for:
    // Fire_baseLogin refuses to upload anything below round 1.
    return {.round = 0, .gold = 0};
}

// Each text is a fragment without a capital or a full stop, because unreadable_save_notice sets it
// in mid-sentence. GLogin, which gives it a line of its own, raises the first letter itself.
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
        // Any fault without words of its own, including one added later, ends here and is told
        // through the problem's own description.
        default:
            return fmt::format(
                fmt::runtime(scene.tr("디스크가 오류를 알렸습니다 ({})", "the disk reported an error ({})")),
                problem.why());
    }
}

std::string unreadable_save_notice(const Scene& scene, const ReadProblem& problem, const std::filesystem::path& file) {
    // The template is chosen while the game runs, so fmt::runtime is needed and the build does not
    // check it: a placeholder without an argument throws when the notice is made. For a denied
    // file the first line reads "Your save cannot be read right now: the game is not allowed to
    // read it."
    return fmt::format(fmt::runtime(scene.tr(
                           "저장 파일을 지금은 읽을 수 없습니다: {}.\n파일은 손대지 않고 그대로 두었으며, 읽을 수 있을 "
                           "때까지 게임을 시작하지도 저장하지도 않습니다.\n아래 파일을 확인한 뒤 다시 시도해 "
                           "주세요.\n{}",
                           "Your save cannot be read right now: {}.\nIt has been left as it is, and the game will "
                           "neither start nor save until it can be read.\nCheck this file, then try again:\n{}")),
                       unreadable_because(scene, problem), file.string());
}

std::string sealed_shut_line(const Scene& scene, SaveCondition condition) {
    // Only other_key proves that another key sealed the save. Every other condition gets the
    // vaguer line, so callers should pass only conditions that are sealed shut.
    return condition == SaveCondition::other_key
               ? scene.tr("저장 파일을 이 기기의 키로 열 수 없습니다.", "This device's key does not open the save.")
               : scene.tr("저장 파일을 열 수 없습니다.", "The save cannot be opened.");
}

std::string sealed_shut_notice(const Scene& scene, SaveCondition condition, const std::filesystem::path& key) {
    // Both notices below share these two sentences and pass them in the same places: what was
    // kept, then the key's file, then the offer to start anew. The path shown is where the key
    // belongs, not where the save lies.
    const std::string kept = scene.tr("파일은 손대지 않고 그대로 두었으며, 그 위에 저장하지 않습니다.",
                                      "It has been left as it is, and nothing will be saved over it.");
    const std::string anew = scene.tr("또는 새로 시작할 수 있습니다. 저장 파일은 모두 따로 보관합니다.",
                                      "Or start anew: every copy of the save is set aside and kept.");
    if (condition == SaveCondition::other_key) {
        return fmt::format(
            fmt::runtime(scene.tr("저장 파일이 이 기기의 키가 아닌 다른 키로 봉인되어 있습니다.\n{}\n봉인한 키를 아래 "
                                  "파일에 되돌려 놓은 뒤 게임을 다시 시작해 주세요.\n{}\n{}",
                                  "Your save is sealed with a key other than this device's.\n{}\nPut the key that "
                                  "sealed it back in this file, then start the game again:\n{}\n{}")),
            kept, key.string(), anew);
    }
    // Reached for every condition but other_key. The text leaves open whether the file is torn,
    // and so makes the advice about the key conditional.
    return fmt::format(
        fmt::runtime(scene.tr("저장 파일을 열 수 없습니다. 이 기기의 키로 열리지 않는데, 파일이 손상된 것인지 다른 "
                              "키로 봉인된 것인지는 파일로 알 수 없습니다.\n{}\n다른 키로 봉인했다면 그 키를 아래 "
                              "파일에 되돌려 놓은 뒤 게임을 다시 시작해 주세요.\n{}\n{}",
                              "Your save cannot be opened. This device's key does not open it, and the file cannot "
                              "tell whether it is torn or sealed with another key.\n{}\nIf another key sealed it, "
                              "put that key back in this file, then start the game again:\n{}\n{}")),
        kept, key.string(), anew);
}

namespace {

/// Characters: a folder is shown whole on a line of its own, and a file's name beside the others.
constexpr int longest_folder_shown = 400, longest_name_shown = 80;

// Gives names without their folder, which the notices show once on its own line. Each name passes
// through utf8::plain with its own limit, so one long name does not crowd out the rest. Two files
// give "a, b", and an empty list gives an empty text.
std::string file_names(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> names;
    for (const auto& file : files) names.push_back(utf8::plain(file.filename().string(), longest_name_shown));
    return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

std::string start_anew_question(const Scene& scene, const std::vector<std::filesystem::path>& copies) {
    return fmt::format(fmt::runtime(scene.tr("새 게임을 시작할까요?\n저장 파일은 하나도 지우지 않고, 데이터 폴더에 "
                                             "새 이름으로 따로 보관합니다:\n{}",
                                             "Start a new game?\nNo copy of your save is deleted: each is set aside "
                                             "under a new name in the data folder:\n{}")),
                       file_names(copies));
}

// Has three outcomes: every copy set aside, a failure with every copy back under its old name, and
// a failure with some copies left under new names. The first is told by kept holding a value, the
// other two by whether failure.left_aside is empty.
std::string started_anew_notice(const Scene& scene, const std::optional<std::vector<std::filesystem::path>>& kept,
                                const SetAsideFailure& failure) {
    if (!kept) {
        const std::string not_begun = scene.tr("저장 파일을 모두 따로 보관하지는 못해서 새로 시작하지 않았습니다.",
                                               "Not every copy of the save could be set aside, so no new game begins.");
        // The single file is wrapped in a list so that its name is shortened in the same way as
        // the others. failure.error has to be an errno value, since std::strerror turns it into
        // words.
        const std::string why = fmt::format(
            fmt::runtime(scene.tr("{} 파일을 따로 보관하지 못했습니다 ({}).", "{} could not be set aside ({}).")),
            file_names({failure.file}), std::strerror(failure.error));
        // Returning here also guards the front() below, which needs at least one element.
        if (failure.left_aside.empty()) {
            return fmt::format(fmt::runtime(scene.tr("{} 지운 파일은 없으며, 모든 파일이 원래 자리에 있습니다.\n{}",
                                                     "{} No file was deleted, and every copy is where it was.\n{}")),
                               not_begun, why);
        }
        // The folder is taken from the first copy and shown for all of them, so the copies have to
        // lie in the same folder.
        return fmt::format(
            fmt::runtime(scene.tr("{} 지운 파일은 없습니다.\n{}\n아래 파일은 원래 이름으로 되돌리지 못해 이 폴더에 이 "
                                  "이름으로 있습니다.\n{}\n{}",
                                  "{} No file was deleted.\n{}\nThese copies could not be given their names back, and "
                                  "are in this folder under these names:\n{}\n{}")),
            not_begun, why, utf8::plain(failure.left_aside.front().parent_path().string(), longest_folder_shown),
            file_names(failure.left_aside));
    }
    // kept can hold a value and still be an empty list, when there was nothing to set aside.
    // front() on an empty vector is undefined, so the folder is then left blank.
    const std::string folder =
        kept->empty() ? "" : utf8::plain(kept->front().parent_path().string(), longest_folder_shown);
    return fmt::format(fmt::runtime(scene.tr("새 게임을 시작합니다. 저장 파일은 아래 폴더에 이 이름으로 "
                                             "보관했습니다.\n{}\n{}",
                                             "A new game begins. The copies of your save are kept in this folder, "
                                             "under these names:\n{}\n{}")),
                       folder, file_names(*kept));
}

// Gives five lines: present codes, training times, bgm, the first four tower_damage_up values and
// the load time. The times are formatted one by one before joining, and first(4) requires that the
// array hold at least four elements.
std::string String(const PlayerState& view) {
    std::vector<std::string> trainings;
    for (const DateTime begun : view.TrainingT) trainings.push_back(format_date(begun));
    return fmt::format("{}\n{}\n{}\n{}\n{}", fmt::join(view.present_code, " "), fmt::join(trainings, " "),
                       fmt::join(view.bgm, " "), fmt::join(std::span(view.tower_damage_up).first(4), " "),
                       view.LoadTime);
}

// Goes through the same view as the recovery panel, so without a save it logs round 0.
void temp_obj::on_create() {
    savefile = local_save_view(scene().services());
    spdlog::debug("{}", savefile.round);
}
