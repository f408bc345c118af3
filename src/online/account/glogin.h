#pragma once

#include <span>
#include <string_view>

#include "core/player_state.h"
#include "online/account/account_records.h"
#include "online/account/account_widgets.h"
#include "online/account/slot_client.h"
#include "online/alliance/ranking.h"
#include "pvp/arena_lobby.h"

class Aliance;
class Database;
class GameManger;
class Snapshot;
struct AllianceOverview;
struct DatabaseAccount;
struct GamesAccount;

/// What comes of `Glogin::Weap_confirm`.
enum Awakening_result : int { awakening_refused, awakening_not_saved, awakening_failed, awakening_succeeded };

struct StandingRead;

/// The main scene's account: the sign-in and the player key, and the work in the database that needs them. Like
/// `GameManger` it is large by design, so each topic's methods are defined in a file of that topic.
class Glogin : public SlotClient, public AccountWidgets, public ArenaLobby, public RankingWidgets {
public:
    Sole<GameManger> GAMM;

    // The sign-in (online/account/sign_in.cpp).

    /// The key for every per-player path: the stored one while the signed-in account is its owner, and else empty,
    /// which means offline. `GameManger::save_email` alone proves nothing, since anyone can edit a save.
    std::string player_key() const;
    /// Calls `observer` whenever `player_key` has changed: at the first frame or at a later sign-in with the key, and
    /// at a sign-out with none. Listeners are registered and dropped here. Call it before the first frame.
    void observe_key(std::function<void(const std::string& key)> observer);
    Database& database() const;

    /// The silent sign-in of every start. It takes the account's key only if none is stored.
    void InitiatePlayGames();
    /// Signs in and takes the account's key.
    void Login();
    void Logout();
    /// Writes the account line and the last-save line.
    void Login_confirm();
    void open_account_panel();
    void coLogin();
    void OnClickLoginAnonymous();

    // The cloud copy (online/account/cloud_save.cpp).

    bool fire_cloud = false;  ///< The last restore found `Load_File`, and did not fall back to the slot.
    PlayerState Load_File;

    /// False while the cloud holds a record that this game does not come from. Only the player may replace that one.
    bool may_upload_unasked() const;
    void show_save_panel();
    void Fire_baseLogin();
    /// Uploads the last local save unasked and with no panel.
    void Quit_Firebase();
    void FireBase_save(double gold, int gem, std::span<const int> Material);
    /// Offers the cloud record for `Load_OK` to adopt.
    void Fire_Load();
    void Load_OK();
    /// Adopts the cloud record at once.
    void Fire_Load2();
    void reset_load_panel();
    /// Ends a restore with a text and the close button.
    void fail_load(const std::string& text);

    // The one-device lock (online/account/device_lock.cpp).

    void repeat_login();
    /// The dialog's buttons: 0 leaves the game, any other value takes the account over.
    void confirm_repet(int i);

    // The gift box (online/account/gift_box.cpp).

    std::vector<User_bosang> My_Gift;

    /// Opens the box, after asking again for the gifts claimed whose answer has not come.
    void Mail();
    /// Claims a listed gift. It is written down as owed before the database is asked, and paid once when the
    /// database confirms it: now, at the next opening of the box, or at the next launch.
    void Mail_get(const std::string& key, Object& row);
    /// A developer's tool: gives 300 gems to each key of a list with one key a line.
    void reading(const std::string& nodang_context);

    // Achievements and the leaderboard (online/account/milestones.cpp). An index with no achievement does nothing.

    void UnlockAchievement(int index);
    void UnlockEvent(int index);
    void report_round(int won_round);
    void report_slimes();
    void ShowAchievementUI();
    void ShowLeaderBoard();
    void ReportLeaderBoardScore(int score);

    // The arena's opponents (pvp/matching.cpp).

    /// Opens the arena's panel, unless a round is running. The first call also asks for the other players' records.
    void Userss_info();
    /// Changes the panel's labels and rows, and keeps the picks.
    void show_arena_view(bool three_sided);
    /// Opens the three-sided view with new picks.
    void pv_pvsetting();
    /// Starts the match of a `Set_up_number`, if its row has been filled and a play is left today.
    void PVP_btn(int num);
    int MY_hero() const;
    int MyMini_cal() const;
    /// A made-up opponent whose levels each differ a little from the player's.
    User_pvp GAMM_setting() const;

    // Weapon awakening (online/account/awakening_roll.cpp).

    /// Receives the result of each `Weap_confirm`, once. The awakening window sets it.
    std::function<void(Awakening_result)> weapons_wake;

    /// Takes the cost, rolls, and saves here and in the cloud; if that fails, level and cost are put back. It is
    /// refused while offline, when the cost cannot be paid, and while another roll is being saved.
    void Weap_confirm(int num);

    // Membership and points (online/alliance/membership.cpp).

    Sole<Aliance> aliance_script;

    /// Runs the ban check, and from then on keeps the membership in step with the marker. The key's observer.
    void confirm_Aliance();
    /// Loads the alliance into `GameManger::my_aliance`. `then` is not called once the player is no longer in it.
    void Setting_Aliance(Answer<AllianceOverview> then = {});
    /// Makes the player a member of this alliance, or with "" of none, in this game only.
    void set_membership(const std::string& name);
    void remove_change_event() { Chnage_Skill.reset(); }
    /// Founds an alliance. If that cannot be done, it says why in `text` and calls `failed`.
    void Aliance_Create(const std::string& Name, Text& text, std::function<void()> failed);
    /// Awards alliance points. They are owed in the save until the database has confirmed them, and asked for again
    /// with the next award and at the next launch.
    void Transaction_point(int point);
    void init_WeekScore();

    // The alliance's chat (online/alliance/chat.cpp).

    void SetChat();
    /// Sends what is in the chat's input.
    void chat_messages();
    /// Posts a line that tells of something the player did.
    void notice_chat(const std::string& text_conn);

    // Rankings (online/alliance/ranking.cpp).

    std::vector<My_Srank> My_Rank;  ///< The board on show, the best first.
    int boss_n = 0;                 ///< An index of `ranked_bosses`.

    void OnClickSave();
    void infinity_Rank();
    void Boss_Rank(const std::string& Boss, int time);

    void OnClickOrderBy();
    void Infinity_rank();
    void Boss_nando(int boss);
    void Boss_rankview(int nando) { Rank_oderby(boss_n, nando); }
    void Rank_oderby(int boss, int nan);

private:
    void on_first_frame() override;
    void on_late_frame() override;
    void report(SlotEvent event) override;

    void sign_in(bool adopt_key, std::function<void()> then = {});
    void on_signed_in(const GamesAccount& account, bool adopt_key);
    void announce_key();
    void show_last_save();
    void sign_in_to_database(const DatabaseAccount& credential);

    void upload_last_save(std::function<void()> then);
    void read_cloud_record(std::function<void(bool found)> then);
    void link_if_cloud_is_empty(const std::string& key);
    void restart_from_cloud_record();
    bool is_linked(const std::string& key) const;
    void link_cloud(const std::string& key);
    void unlink_cloud();

    void watch_device(const std::string& key);
    Routine twice();
    /// Whether `player_key()` is still `key`, which it was before, found without making a string.
    bool holds_key(const std::string& key) const;
    void on_owner_read(const std::string& key, std::string_view owner);
    /// The lock was left free: taking it would have removed a cloud save that the game cannot read.
    void note_lock_not_taken(const std::string& key);
    /// The database says that this device owns `key`: what the save still owes is settled now.
    void on_owning(const std::string& key);
    /// Whether this device was found to own the account it plays. A device that does not settles nothing, since its
    /// save gives way to the owner's cloud save when it takes the account back.
    bool owns_account() const;
    void show_device_dialog();

    /// Why a gift is asked for: the claim, or a settling later on.
    enum class GiftAsk { claimed, settled };
    void list_gifts(std::vector<User_bosang> gifts);
    /// The box tells why it could not be read, in place of saying that no gift waits.
    void show_gifts_unread(const std::string& error);
    void settle_gifts();
    void ask_for_gift(const OwedGift& owed, GiftAsk ask);
    void settle_gift(const OwedGift& owed, const ClaimedGift& claimed, GiftAsk ask);
    void tell_of_gift(ClaimedGift::Verdict refusal);
    /// A line that names what a gift brought.
    std::string what_came(const ClaimedGift& claimed) const;

    void ask_for_opponents();
    Routine PVP_Corutien();
    void settiong_pvp();
    void sort_into_bands();
    void show_arena_message(std::string_view text);

    void Ban_check(const std::string& key);
    void Aliance_Change(const Snapshot& marker);
    void note_unread_marker(const std::string& key);
    void Skill_Change(const Snapshot& skills);
    void open_lent_islands();
    /// Asks for the oldest award owed to this key, and then for the next.
    void award_owed_points();
    /// Reads the record of the player's awards that the awards waiting for one need, and has the alliance begin it if
    /// it names none and holds none. While the read faults, it is made again every second.
    void name_awards();
    Routine name_awards_later();
    void event_chat();
    void Chat_chang(const Snapshot& line);
    /// Posts a line under the id `sending`, once. A `typed` line whose send cannot be confirmed is kept in the input,
    /// to be sent again under the same id, and the player is told.
    void post_line(const std::string& name, const std::string& text, const std::string& sending, bool typed);

    void write_rank(const std::string& board, int value);
    void hide_boards();
    void show_boss_choice(bool shown);
    void read_board(const std::string& board, Ranking_list list);
    void list_board(Ranking_list list);

    std::vector<std::function<void(const std::string&)>> key_observers_;
    std::string announced_key_;
    std::string m_firebaseUer;  ///< The user id of the last database sign-in.
    RoutineHandle check_twice;
    std::string device_key_;                    ///< The key whose owner's node the routine checks.
    std::shared_ptr<StandingRead> owner_read_;  ///< Its read, made once for the key.
    std::string owned_key_;                     ///< The key that this device was last found to own.
    std::shared_ptr<void> Chnage_device;        ///< The listener on the owner's node.
    bool device_heard_ = false;                 ///< It heard the node, and no fault since.
    std::shared_ptr<void> Chnage_Aliance;       ///< The listeners on the marker, the skills and the chat.
    std::shared_ptr<void> Chnage_Skill;
    std::shared_ptr<void> Chnage_Chat;
    std::shared_ptr<void> board_request_;  ///< Owns the read of a board, so that the next one drops its answer.
    /// The key that the cloud link was last seen to hold, so that a check every few seconds need not read the file.
    /// The link changes only through `link_cloud` and `unlink_cloud`.
    mutable std::string known_link_;
    std::vector<std::string> gifts_asked_;  ///< The claims whose answer has not come.
    bool awarding_ = false;                 ///< An award's answer has not come.
    bool naming_awards_ = false;            ///< Nor the answer of `name_awards`.
    bool told_awards_wait_ = false;         ///< The log says that awards wait for their record, once a wait.
    RoutineHandle naming_again_;
    /// The changes of membership that this game has heard of: an answer asked for before one tells nothing of the
    /// record of the player's awards after it, even where she was taken back into the same alliance.
    int memberships_heard_ = 0;
    /// The typed line whose send was not confirmed, and its id.
    std::pair<std::string, std::string> unconfirmed_line_;
    bool taking_over_ = false;
    bool awakening_ = false;
};
