#pragma once

#include <array>

#include "online/alliance/alliance_skills.h"
#include "online/alliance/row_list.h"

class Aliance_info;
class Member_info;
class Not_member_info;
class Search_info;
class Text;
class TextInput;

namespace theme {
class Dialog;
class Tabs;
}  // namespace theme

/// The alliance window's tabs, each with its page. Those before `Search_Tab` are for members.
enum Aliance_tab : int {
    Tab_Main,
    Tab_inspect,  ///< The skills.
    Tab_Boss_score,
    Tab_Setting,
    Tab_Chatting,
    Tab_Area,
    Search_Tab,
    Tab_Aliance_context,  ///< What an alliance is.
    aliance_tab_count
};

/// The alliance window and its pop-ups, as the builder hands them to `Aliance`.
struct AlianceWidgets {
    Required<theme::Tabs> tabs;
    Required<theme::Dialog> Confirm_network;  ///< Shows every refusal and result.

    // Searching and founding.
    RowList<Search_info> Pannel_Search;
    Required<Object> Pop;
    Required<TextInput> Filed_s;
    Required<Text> Message_Aliace;

    // The main tab.
    Required<Text> Name, Level, Num, Score;
    RowList<Member_info> Pannel_Member;
    RowList<Not_member_info> Pannel_NotMember;
    Required<Object> applications;  ///< That list with its heading, for managers.
    Required<theme::Dialog> Confirm;
    Required<theme::Dialog> GoonJu;  ///< Asks a Duke whether he steps down.

    // The notice and its editor.
    struct {
        Required<Text> title, content, writer;
    } Notice;
    Required<Object> Notice_window;
    Required<TextInput> Title, Context, Introudce;

    // Skills.
    std::array<Required<Text>, alliance_skills::on_offer> skill_Context, skill_count;
    Required<Text> Point, Exp;
    Required<Image> exp_bar;
    Required<theme::Dialog> sure_skill_window;

    // Settings.
    Required<Text> Rank_text, MyScore, Week_Score, init_day;
    Required<TextInput> input_score;
    RowList<Aliance_info> Aliance_scroll;
    Required<theme::Dialog> leave_question;

    // The chat. Its one panel moves between its tab and the window that the strip on the main screen opens.
    Required<Object> Chatting;
    Required<Object> chat_window, chat_window_body;
    Required<ScrollView> chat_scroll;
    Required<Text> show_chat;
    Required<TextInput> chat_message;
    Required<Text> chat_hint;           ///< Under the field, why a line was not sent.
    Required<Object> show_chat_window;  ///< The strip.
    Required<Text> show_chat_text;
};
