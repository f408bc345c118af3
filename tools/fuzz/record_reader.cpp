// Feeds the save record reader any bytes. A record that it accepts must hold sound purses and must come back the same
// when it is written and read again: the file, the cloud and other players' copies all pass through here.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/save_record.h"

namespace {

void fail(const char* fault, const std::string& record) {
    std::fprintf(stderr, "%s: %s\n", fault, record.c_str());
    std::abort();
}

bool is_sound_amount(double amount) {
    return std::isfinite(amount) && amount >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::optional<PlayerState> state = read_record({reinterpret_cast<const char*>(data), size});
    if (!state) return 0;
    const std::string record = write_record(*state);
    if (!is_sound_amount(state->gold) || !is_sound_amount(state->infinity_value) || state->gem < 0 ||
        std::ranges::min(state->item_material) < 0)
        fail("an accepted record holds a bad amount", record);
    const std::optional<PlayerState> again = read_record(record);
    if (!again) fail("the reader refuses a record that it wrote", record);
    if (*again != *state) fail("a record changes when it is written and read again", record);
    return 0;
}
