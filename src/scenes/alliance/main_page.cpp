/*
 * Builds the main page of the alliance: banner and members on the left, notice and applications on
 * the right. It also builds the notice editor and two questions, which lie outside the page. No
 * member or applicant is added here; the two panels of `Aliance` get a `make_row` function each
 * and call for rows as they need them. Buttons in a row act on that row's own component, while the
 * rest go to `Aliance`.
 */
#include "online/alliance/rows.h"
#include "scenes/alliance/pages.h"

using namespace theme;

namespace {

constexpr Spot small_button = sized(touch_size, touch_size);
constexpr TextStyle figures = styles::body.sized(28).aligned(Anchor::left).one_line();

struct RankLook {
    const Icon* icon;
    Tone tone;
};

/// By `Alliance_rank`.
constexpr RankLook rank_looks[]{{&icons::citizen, Tone::grey}, {&icons::shield, Tone::wood},
                                {&icons::sword, Tone::green},  {&icons::helmet, Tone::blue},
                                {&icons::flag, Tone::purple},  {&icons::crown, Tone::gold}};

// Shared by members and applicants, whose components both pass as a `PlayerRow`. The wave goes
// beside the column of words, directly into the row.
void add_name_and_rank(Image& row, PlayerRow& player) {
    Widget& words = add_column(row, "words", {});
    words.flow.gap = 0;
    player.Name = add_label(words, "name", "", styles::body.aligned(Anchor::left).one_line());
    player.rank = add_label(words, "rank", "", styles::small.aligned(Anchor::left).one_line());
    player.wave = add_label(row, "wave", "", styles::body.sized(26), wide(90));
}

Member_info& add_member_row(Widget& list) {
    Image& row = add_list_row(list, "member", 128);
    row.flow.gap = 14;
    // Added to the row before anything else, since the labels are stored in it and the buttons
    // keep a reference to it.
    auto& member = row.object().add<Member_info>();
    Image& portrait = add_portrait(row, "portrait", {}, sized(100, 100));
    add_name_and_rank(row, member);
    // The rank and the owner are not known when the row is made, so the look is put on later
    // through this function. It refers to widgets of the same row and is valid as long as they
    // are.
    member.dress = [&row, &portrait](int rank, bool own) {
        // The rank is used directly as an index, so it must lie between 0 and 5: 0 gives the grey
        // citizen and 5 the golden crown.
        portrait.artwork = rank_looks[rank].icon;
        portrait.skin = skins::frame(rank_looks[rank].tone);
        // Other rows are left with the skin that `add_list_row` gave them.
        if (own) row.skin = skins::chosen_card;
    };

    Widget& scores = add_column(row, "scores", wide(250));
    scores.flow.gap = 0;
    // Two lines of 33 and a gauge of 34 without gaps make 100, the height of the portrait.
    member.Score = add_label(scores, "sum", "", figures, tall(33));
    member.Week_score = add_label(scores, "week", "", figures, tall(33));
    member.Persent = add_gauge(scores, "progress", Tone::green, tall(34));
    // Laid on the gauge, which therefore has to be stored first.
    member.Week_score_persent = add_gauge_text(*member.Persent);

    // The place stays when the buttons are hidden, so that the columns line up.
    Widget& controls = add_row(add_group(row, "place", wide(3 * touch_size + 16)), "controls", {});
    // Two gaps of 8 between three buttons are the 16 in the width of the place above. A fourth
    // button or a wider gap needs that width changed too.
    controls.flow.gap = 8;
    add_icon_button(
        controls, "promote", icons::up, Tone::green, [&member] { member.set_up(); }, small_button);
    add_icon_button(
        controls, "demote", icons::down, Tone::blue, [&member] { member.set_down(); }, small_button);
    add_icon_button(
        controls, "expel", icons::close, Tone::red, [&member] { member.set_out(); }, small_button);
    // This is the inner row, so hiding it leaves the group around it standing.
    member.controls = controls.object();
    return member;
}

Not_member_info& add_application_row(Widget& list) {
    Image& row = add_list_row(list, "application", 116);
    row.flow.gap = 8;
    auto& applicant = row.object().add<Not_member_info>();
    add_name_and_rank(row, applicant);
    // Used only within this call, so capturing the row by reference is enough; the action is moved
    // on into the button.
    const auto add_answer = [&](const char* name, const char* caption, Tone tone, Action action) {
        Text& words = *add_button(row, name, caption, tone, std::move(action), sized(140, touch_size)).caption;
        // The caption is made smaller after the button exists and kept on one line, to suit a
        // button only 140 wide.
        words.style = words.style.sized(30).one_line();
    };
    add_answer("accept", row.tr("수락", "Accept"), Tone::green, [&applicant] { applicant.Accept_member(); });
    add_answer("refuse", row.tr("거절", "Refuse"), Tone::red, [&applicant] { applicant.Denied_member(); });
    return applicant;
}

void add_banner(Widget& parent, Aliance& aliance) {
    Image& banner = add_list_row(parent, "banner", 112);
    banner.skin = skins::frame(Tone::blue);
    add_icon(banner, "crest", icons::alliance, sized(92, 92));
    aliance.Name = add_label(banner, "name", "", styles::title.sized(48).aligned(Anchor::left).one_line(), {});
    aliance.Level = add_label(banner, "level", "", styles::outlined.sized(36).one_line(), wide(160));
    aliance.Score = add_price(banner, "score", icons::star, "", styles::outlined.sized(36), wide(340));
}

// The editor is a pop-up of its own, and `Aliance` keeps its three fields and its window. Saving
// calls `Notice_chage`, which finds the words in those fields.
void build_notice_editor(Scene& scene, Aliance& aliance) {
    Window& editor =
        add_window(popups(scene), "notice_editor",
                   {.title = scene.tr("공지사항", "Notice"), .icon = icons::scroll, .spot = sized(1200, fit)});
    // A field takes more than may be saved, so that a long paste is refused rather than cut unseen.
    const auto add_field = [&](const char* name, const char* label, int longest, float height) -> TextInput& {
        // The pattern depends on the language and is only known at run time, hence `fmt::runtime`.
        // The compiler cannot check it, so each translation must take the label first and the
        // limit second.
        add_label(editor.body(), "label",
                  fmt::format(fmt::runtime(scene.tr("{} ({}자까지)", "{} (up to {} letters)")), label, longest),
                  styles::small.aligned(Anchor::left));
        // Half as much again as the limit on the label, in whole numbers: a limit of 15 lets 22
        // letters in.
        return add_text_field(editor.body(), name, "", longest * 3 / 2, tall(height));
    };
    editor.body().flow.gap = 10;
    aliance.Title = add_field("title_field", scene.tr("제목", "Title"), Al_Notice::longest_title, touch_size);
    aliance.Context = add_field("content_field", scene.tr("내용", "Content"), Al_Notice::longest_content, 240);
    aliance.Introudce =
        add_field("intro_field", scene.tr("소개", "Introduction"), Al_Notice::longest_intro, touch_size);
    add_button(editor.body(), "save", scene.tr("저장", "Save"), Tone::green, [&aliance] { aliance.Notice_chage(); });
    aliance.Notice_window = editor.object();
}

void add_notice_card(Widget& parent, Aliance& aliance) {
    Image& card = add_card(parent, "notice_card");
    card.flow.gap = 4;
    Widget& top = add_row(card, "top", tall(touch_size));
    add_section_heading(top, card.tr("공지사항", "Notice"), icons::scroll);
    add_button(
        top, "edit", card.tr("수정", "Edit"), Tone::blue, [&aliance] { aliance.Notcie_open(); },
        sized(160, touch_size));
    // Title and writer have fixed heights, while the content between them is given none.
    aliance.Notice.title =
        add_label(card, "title", "", styles::body.coloured(colours::link).aligned(Anchor::left).one_line(), tall(46));
    aliance.Notice.content = add_label(card, "content", "", styles::body.sized(30).aligned(Anchor::top_left), {});
    aliance.Notice.writer = add_label(card, "writer", "", styles::small.aligned(Anchor::right).one_line(), tall(34));
}

}  // namespace

void build_main_page(Widget& page, Aliance& aliance) {
    Scene& scene = page.scene();
    Widget& sides = add_row(page, "sides", {});

    Widget& left = add_column(sides, "left", {});
    add_banner(left, aliance);
    Widget& heading = add_row(left, "heading", tall(52));
    add_section_heading(heading, scene.tr("연합원", "member"), icons::citizen);
    aliance.Num = add_label(heading, "count", "", styles::body.aligned(Anchor::right).one_line(), wide(200));
    // The words for an empty list speak of loading, since an alliance that the player belongs to
    // has at least one member. An empty list of applications is an ordinary state and says so.
    add_row_list(left, "members", aliance.Pannel_Member, icons::cloud, scene.tr("불러오는 중...", "Loading..."));
    aliance.Pannel_Member.make_row = add_member_row;

    Widget& right = add_column(sides, "right", wide(640));
    add_notice_card(right, aliance);
    Widget& applications = add_column(right, "applications", tall(350));
    add_section_heading(applications, scene.tr("신청인", "Applicant"), icons::mail);
    add_row_list(applications, "list", aliance.Pannel_NotMember, icons::mail,
                 scene.tr("기다리는 신청이 없습니다.", "Nobody is waiting."));
    aliance.Pannel_NotMember.make_row = add_application_row;
    // Heading and list are kept as one object, so they appear and vanish together. They start
    // hidden and wait for `Aliance` to show them.
    aliance.applications = applications.object();
    applications.hide();

    build_notice_editor(scene, aliance);
    // Both questions are built without words, so `Aliance` has to set the text before it shows
    // one. The first has a single action, `Message_confirm`, whatever was asked; what the answer
    // applies to must be known to `Aliance` by then.
    aliance.Confirm = add_confirm(scene, "member_question", "", [&aliance] { aliance.Message_confirm(); });
    aliance.GoonJu = add_confirm(scene, "step_down_question", "", [&aliance] { aliance.Order_change(); });
}
