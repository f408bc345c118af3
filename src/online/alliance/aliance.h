#pragma once

#include <set>
#include <vector>

#include "online/alliance/aliance_widgets.h"
#include "online/alliance/records.h"
#include "online/alliance/verdict.h"
#include "platform/services/answer.h"

class AllianceNodes;
class GameManger;
class Glogin;
class Panels;
struct AllianceOverview;

/// The alliance window: the search and the founding for a player on their own, and the tabs of a member. It asks, tells
/// and draws; `AllianceNodes` decides what may be done, and `Glogin` keeps the player's copy of the alliance.
class Aliance : public Component, public AlianceWidgets {
public:
    /// What a manager can do to an applicant or a member.
    enum Member_action { accept, refuse, promote, demote, expel };

    // The window (aliance.cpp).

    /// Opens on the view for the player's membership, or asks for a nickname first.
    void visible_Aliance();
    void Invisible_aliance();
    /// Shows an `Aliance_tab`.
    void Tap(int i);
    /// Reads the alliance and draws the main tab.
    void Main_Data_open();
    /// Takes down what is shown of a former alliance.
    void clear_lists();

    // Founding, searching and applying (aliance_search.cpp).

    void popUp_();
    void setAliance();
    void Complete_Aliance();
    void Search_Aliance();
    void Submit_member(const std::string& Aliname);

    // Members (aliance_members.cpp).

    /// Asks whether to act on a player; `Message_confirm` is the yes.
    void Message(const Al_User& player, Member_action action);
    void Message_confirm();
    /// The Duke steps down for the Marquis whom he has just raised.
    void Order_change();
    void Member_bye();

    // The notice (aliance_notice.cpp).

    void Notcie_open();
    void Notice_chage();

    // The chat (chat.cpp).

    bool Chat_firest = false;  ///< The window has loaded the history itself, and no listener is to.

    /// Adds a line to the log, which starts afresh when it has grown long.
    void Message_set(const std::string& line);
    void clear_chat();
    /// Says in the log why it holds nothing, while it does.
    void show_chat_fault(const std::string& why);
    /// Says under the field why the line in it was not sent.
    void refuse_line(const std::string& why);
    void show_Messhage_window();
    void Chat_disable();
    /// Opens the window's message box.
    void tell(std::string_view text);

    // Skills (aliance_skills.cpp).

    void Skill_window();
    /// Asks whether to buy a slot's next level; `Skill_up` is the yes.
    void Skill_skill(int num);
    void Skill_up() { sure_skill(what_skill); }
    /// Draws the tab from the player's copy.
    void skill_context_up();

    // The standing and the weekly target (aliance_standing.cpp).

    void Setting_Myinfo();
    void Aliance_Drop(int j) { init_days = j; }
    void Week_score_save();

private:
    using Change = std::function<Verdict(AllianceNodes&)>;

    void on_wire() override;
    void on_disable() override;

    /// Closes the window for the nickname panel while the player has no name.
    bool asks_for_nickname();
    /// The rank as last read; none outside an alliance.
    int own_rank() const;
    /// Tells the player when their rank is lower.
    bool require_rank(int rank);
    void tell(Verdict refusal);
    /// Why a change did not reach the database: its refusal where it refuses, in a line, else the network.
    std::string network_text() const;
    /// Makes a change to the player's alliance and calls `then`, or tells the player why not.
    void act(Change change, std::function<void(Verdict)> then);
    /// The same for a change that is announced in the chat and shows on the main tab.
    void act_and_announce(Change change, std::string line, std::function<void(Verdict)> then = {});
    /// Reads every alliance's record for `then`, or tells `failed` what the list is to say in place of them.
    void read_directory(std::function<void(const std::vector<My_Aliance>&)> then,
                        std::function<void(const std::string&)> failed);
    void draw_main(const AllianceOverview& view);

    const char* objection_to_founding(const std::string& typed, const std::string& name) const;
    void pay_and_found(const std::string& name);

    void list_members(const std::vector<Al_User>& members);
    void list_applicants(const std::vector<Al_User>& applicants);
    void member_Accept(const Al_User& applicant);
    void Memeber_Denied(const Al_User& applicant);
    void Member_up(const Al_User& member);
    void Member_Down(const Al_User& member);
    void Member_Exit(const Al_User& member);

    void show_notice(const Al_Notice& notice);
    void show_chat_in(Object& holder);
    void reload_skills();
    void sure_skill(int num);
    /// The name of a slot.
    std::string Skill_con(int num) const;
    void show_weekly_target(const My_Aliance& alliance, const char* english_heading);

    Sole<GameManger> GAMM;
    Sole<Glogin> glogin;
    Sole<Panels> panels;

    std::set<std::string> Submit_Alaince;  ///< The alliances applied to since the scene was loaded.
    bool founding_ = false;

    Member_action Index_what = accept;
    Al_User Index_player;
    std::string Change_mail;  ///< The key of the Duke's successor.

    std::string Messages_;
    int log_length_ = 0;  ///< Of `Messages_`, in characters.

    int what_skill = 0;
    int init_days = 0;
};
