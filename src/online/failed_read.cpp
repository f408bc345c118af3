/*
 * Words the reasons why online data cannot be read, and warns of rows of an unexpected kind.
 * `database_refusal_text` asks first for a refusal by the server, then for one of the shared file;
 * `failed_read_text` starts from that answer and falls back to damage, then to an outage, then to
 * a bare failure. `note_other_kind` stands apart: the record readers call it when a node's shape
 * is wrong.
 */
#include "online/failed_read.h"

#include <fmt/format.h>

#include "platform/services/database.h"
#include "platform/services/database/json_tree.h"
#include "platform/services/warn_once.h"
#include "platform/text/utf8.h"

namespace {

/// A place is shown by its end, which names the file; the folders above it may be long.
constexpr int longest_place = 80;  // characters
/// What a server said is shown by its start, which says who refused what.
constexpr int longest_said = 200;  // characters

// The limit passed to `plain` is the text's own length, so the cut is left to the next step, which
// keeps the end. A place of 100 characters becomes `...` and its last 80.
std::string shown_place(const std::string& place) {
    const std::string plain = utf8::plain(place, utf8::length(place));
    return utf8::length(plain) > longest_place ? "..." + utf8::last(plain, longest_place) : plain;
}

std::string why_in_english(const FileRefused& refusal) {
    using enum FileRefused::Kind;
    const std::string place = shown_place(refusal.place);
    switch (refusal.kind) {
        case too_many_links:
            return fmt::format("The shared database {} leads through more than {} links, or round in a loop.", place,
                               most_links_followed);
        case link_to_nothing: return fmt::format("{}, beside the shared database, is a link to nothing.", place);
        case pipe: return fmt::format("{} is a pipe, not a file.", place);
        case folder: return fmt::format("{} is a folder, not a file.", place);
        case socket: return fmt::format("{} is a socket, not a file.", place);
        case device: return fmt::format("{} is a device, not a file.", place);
        case other: break;
    }
    return fmt::format("{} is not a file.", place);
}

// Has the same cases as `why_in_english`; a new kind needs a line in both, or it gets the closing
// sentence.
std::string why_in_korean(const FileRefused& refusal) {
    using enum FileRefused::Kind;
    const std::string place = shown_place(refusal.place);
    switch (refusal.kind) {
        case too_many_links:
            return fmt::format("공유 데이터베이스 {}은(는) 링크를 {}개 넘게 거치거나 링크가 돌고 돕니다.", place,
                               most_links_followed);
        case link_to_nothing:
            return fmt::format("공유 데이터베이스 옆의 {}은(는) 아무것도 가리키지 않는 링크입니다.", place);
        case pipe: return fmt::format("{}은(는) 파일이 아니라 파이프입니다.", place);
        case folder: return fmt::format("{}은(는) 파일이 아니라 폴더입니다.", place);
        case socket: return fmt::format("{}은(는) 파일이 아니라 소켓입니다.", place);
        case device: return fmt::format("{}은(는) 파일이 아니라 장치입니다.", place);
        case other: break;
    }
    return fmt::format("{}은(는) 파일이 아닙니다.", place);
}

std::string shown_said(const std::string& said) {
    const std::string plain = utf8::plain(said, utf8::length(said));
    return utf8::length(plain) > longest_said ? utf8::first(plain, longest_said) + "..." : plain;
}

/// What the server's refusal means, in English and in Korean, the first line of the text before what it said.
struct ServerWhy {
    const char* english;
    const char* korean;
};

ServerWhy why_of(ServerTrouble::Kind kind) {
    using enum ServerTrouble::Kind;
    switch (kind) {
        case login: return {"The database server refused the login", "데이터베이스 서버가 로그인을 거부했습니다"};
        case database:
            return {"The database named in the settings is not on the server",
                    "설정에 적힌 데이터베이스가 서버에 없습니다"};
        case tls:
            return {"A secure (TLS) connection was asked for, and the server refused it or could not be trusted",
                    "보안(TLS) 연결을 요청했지만 서버가 거부했거나 신뢰할 수 없습니다"};
        case rights:
            return {"The server does not let this login use the game's data",
                    "서버가 이 로그인에 게임 데이터를 사용할 권한을 주지 않습니다"};
        // `database_refusal_text` filters out an unreachable server before it gets here, so the
        // general line below serves mainly `other`.
        case unreachable:
        case other: break;
    }
    return {"The database cannot be used", "데이터베이스를 쓸 수 없습니다"};
}

// The full stop after the reason is added here, so the texts of `why_of` carry none. The server's
// own words follow on the second line.
std::string server_refusal_text(const ServerTrouble& trouble, bool korean) {
    const ServerWhy why = why_of(trouble.kind);
    if (korean)
        return fmt::format("{}.\n{}\n설정이나 서버를 고칠 때까지 온라인 기능을 쓸 수 없습니다.", why.korean,
                           shown_said(trouble.said));
    return fmt::format("{}.\n{}\nOnline play waits until the settings or the server are mended.", why.english,
                       shown_said(trouble.said));
}

}  // namespace

std::string database_refusal_text(const Database& database, bool korean) {
    // An unreachable server is passed over here and falls through to the file check, so that
    // `failed_read_text` can report it as an outage.
    if (const std::optional<ServerTrouble> trouble = database.server_trouble();
        trouble && trouble->kind != ServerTrouble::Kind::unreachable)
        return server_refusal_text(*trouble, korean);
    const std::optional<FileRefused> refusal = database.refusal();
    if (!refusal) return "";
    if (korean) return why_in_korean(*refusal) + "\n그대로 두었으며, 고칠 때까지 온라인 기능을 쓸 수 없습니다.";
    return why_in_english(*refusal) + "\nIt was left as it is; online play waits until it is mended.";
}

std::string failed_read_text(const Database& database, bool korean, std::string_view error) {
    // The first reason found wins: each later test counts only while `why` is empty, so a refusal
    // hides damage, and damage hides an outage.
    std::string why = database_refusal_text(database, korean);
    if (why.empty() && error == damaged_node)
        why = korean ? "저장된 내용이 손상되어 그대로 두었습니다."
                     : "what is stored there is damaged, and was left as it is.";
    // An outage is waited out: it is said only while the last attempt to reach the server failed.
    if (const std::optional<ServerTrouble> trouble = database.server_trouble(); why.empty() && trouble)
        why = korean ? "지금은 데이터베이스 서버에 연결할 수 없습니다. 자동으로 다시 연결합니다."
                     : "the database server cannot be reached now; the game connects again by itself.";
    if (korean) return why.empty() ? "불러오기 실패" : "불러오기 실패: " + why;
    return why.empty() ? "Failed to load." : "Failed to load: " + why;
}

void note_other_kind(const DbPath& place, const Json& found) {
    // Null means that nothing is stored there, and discarded that the text did not parse; neither
    // is a row of another kind.
    if (found.is_discarded() || found.is_null()) return;
    // The place is part of the key, so two bad rows give two warnings, but one row read again
    // gives no second.
    warn_once("row:kind:" + place.text(),
              fmt::format("The row at {} is not of the kind that the game writes there; it was read as if it were not "
                          "there, and the next write there replaces it",
                          place.text()));
}
