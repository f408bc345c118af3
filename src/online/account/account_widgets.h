#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/scene/reference.h"

class Mail_Data;
class Object;
class Text;

/// The account's windows, as the builder hands them to `Glogin`.
struct AccountWidgets {
    // The account panel.
    Required<Object> account_panel;
    Required<Text> Login_text;
    Required<Text> Cloud_Date;
    Required<Object> uploads_held;  ///< Says that the game is not being uploaded by itself.

    // The cloud window and its save panel.
    Required<Object> Cloud_windows;
    Required<Object> SaveData;
    Required<Text> Save_text;
    Required<Object> savedata_cancle;

    /// The entries of `LoadData`.
    enum Load_part { load_panel, load_confirm, load_cancel, load_part_count };
    std::array<Required<Object>, load_part_count> LoadData;
    Required<Text> Load_text;
    Required<Object> Load_cancle;

    // The device dialog.
    Required<Object> cc_info;
    std::array<Required<Text>, 3> cc_text;  ///< The message, then the captions of the exit and register buttons.
    std::array<Required<Object>, 2> info_;  ///< Windows that the dialog closes.

    // The gift box.
    Required<Object> Mail_ham;
    Required<Object> Gift_panner;
    Required<Object> no_gifts;
    Required<Text> gifts_note;  ///< What `no_gifts` says: that none wait, or why the box could not be read.
    /// Makes a row under `Gift_panner` for a kind of gift.
    std::function<Mail_Data&(const std::string& kind)> Gift_Image;
};
