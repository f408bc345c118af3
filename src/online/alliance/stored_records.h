#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "online/alliance/records.h"
#include "platform/services/database/field_read.h"
#include "platform/services/database/path.h"
#include "platform/services/database/snapshot.h"

/// An alliance as one of its members sees it.
struct AllianceOverview {
    std::optional<My_Aliance> record;  ///< With its notice, and the reader's own row if there is one.
    std::vector<Al_User> members;      ///< The highest rank first.
    std::vector<Al_User> applicants;   ///< The highest wave first.
    int awards = 0;                    ///< How many of the reader's awards the alliance counted,
    std::string awards_record;         ///< and under which record.
};

/// The alliance records in the database. Other players wrote them, so the readers name a record by its node's key,
/// pass over what is no record, and make every text one plain line of a bounded length.
namespace stored {

inline const DbPath alliances{"Aliance"};

/// The game founds no alliance whose name is not a plain line within the limit, and only such a name is shown.
bool is_alliance_name(std::string_view name);

/// A nickname as another player wrote it: one plain line, as `utf8::plain` makes it, of a nickname's length.
std::string nickname(std::string_view text);
std::string nickname(const Snapshot& node);

/// An unset row, with no key, for a node that holds none.
Al_User user(const Snapshot& row);
std::vector<Al_User> users(const Snapshot& rows);
std::optional<Aliance_chat> chat_line(const Snapshot& node);
decltype(My_Aliance::Skill) skills(const Snapshot& node);
/// Whether the alliance is there: its name is, in whatever form another program left it, or may be in a row that the
/// read passed over. Only one whose name is surely gone is no more.
bool is_there(const Snapshot& alliance);
AllianceOverview overview(const Snapshot& alliance, const std::string& key);
/// Every alliance with its notice, the highest score first.
std::vector<My_Aliance> directory(const Snapshot& all);
/// What `directory` needs of every alliance: the fields of its record and its notice, and not its members,
/// applications or chat, which grow with what its members write.
FieldRead directory_read();

/// What the game writes for others, each text already as plain as its readers make it: even a reader that does not
/// clean it shows it as meant.
DbValue value_of(const Al_User& user);
DbValue value_of(const Al_Notice& notice);
DbValue value_of(const My_Aliance& alliance);
DbValue value_of(const Aliance_chat& line);

}  // namespace stored
