// Feeds the database's reader of stored values any bytes, as another player's device might write them. A value that
// it accepts must keep its tidied form when it is written and read again, and every path into it must be safe.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/services/database/json_tree.h"

namespace {

void fail(const char* fault, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", fault, text.c_str());
    std::abort();
}

/// Walks every child through the same look-up that the database's paths use.
void visit(const Json& node) {
    if (!node.is_structured()) return;
    for (auto entry = node.begin(); entry != node.end(); ++entry) {
        const std::string key = node.is_array() ? std::to_string(entry - node.begin()) : entry.key();
        if (&json_tree::child(node, key) != &*entry) fail("a child cannot be found by its own key", node.dump());
        visit(*entry);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const Json value = json_tree::parse({reinterpret_cast<const char*>(data), size});
    if (value.is_discarded()) return 0;
    const std::string text = json_tree::dump(value);
    const Json again = json_tree::parse(text);
    if (again.is_discarded()) fail("the reader refuses a value that it wrote", text);
    if (again != value) fail("a value changes when it is written and read again", text);
    visit(value);
    return 0;
}
