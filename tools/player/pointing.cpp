#include "player/player.h"

// PENDING(lead): targets, once the widgets have landed.
void Player::dismiss() {}
void Player::until(std::string_view, float) {
    throw PlayerError("no widgets yet");
}
void Player::hold(std::string_view, float) {
    throw PlayerError("no widgets yet");
}
void Player::drag(std::string_view, std::string_view) {
    throw PlayerError("no widgets yet");
}
void Player::monkey(int) {
    throw PlayerError("no widgets yet");
}
bool Player::sees(std::string_view) const {
    throw PlayerError("no widgets yet");
}
std::string Player::describe_screen() const {
    throw PlayerError("no widgets yet");
}
std::vector<std::string> Player::clipped_texts() const {
    throw PlayerError("no widgets yet");
}
