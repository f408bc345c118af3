#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

using Json = nlohmann::json;

/// JSON as the database sees it: null and empty containers do not exist, and an array is only a node whose children
/// have small whole-number keys. A value that could not be read is kept as a `discarded` one, which is "damaged".
namespace json_tree {

const Json& missing();

/// The tidied value, or a damaged one if the text is no JSON, nests too deeply or has a key that is no valid name.
Json parse(std::string_view text);
std::string dump(const Json& value);

/// The number that a key spells without sign or leading zeros.
std::optional<size_t> index_of(std::string_view key);

const Json& child(const Json& node, const std::string& key);
/// The child, made if need be. Leaves `node` an object: `tidy` it afterwards.
Json& open_child(Json& node, const std::string& key);

/// Brings a value to the one form that equal trees share.
void tidy(Json& node);

}  // namespace json_tree
