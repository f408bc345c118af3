/*
 * Gives the player's line for a refused change as a string literal, so the pointer stays valid and
 * the caller frees nothing.
 */
#include "online/alliance/verdict.h"

const char* refusal_text(Verdict verdict, bool korean) {
    const auto tr = [korean](const char* in_korean, const char* in_english) { return korean ? in_korean : in_english; };
    switch (verdict) {
        case Verdict::not_permitted: return tr("권한이 없습니다.", "You don't have permission.");
        case Verdict::signed_out: return tr("로그인후 재시도해보세요.", "Please log in and try again.");
        case Verdict::name_taken: return tr("이미 생성된 연합입니다.", "Already created alliance.");
        case Verdict::unusable_key: return tr("올바르지 않은 신청입니다.", "This application is not valid.");
        case Verdict::belongs_elsewhere:
            return tr("다른곳에 속해있습니다.", "It's already belonging to another place.");
        case Verdict::full: return tr("인원 초과", "A personnel surplus");
        case Verdict::enough_marquises:
            return tr("부군주 직위를 더이상 만들 수 없습니다.", "You can no longer create a Marquis");
        case Verdict::skill_complete: return tr("특성 완료", "completion");
        case Verdict::too_few_points: return tr("포인트 부족", "A lack of points");
        // `gone` and the three successes end here with an empty text, not null. A new refusal
        // without a case of its own would also be told as nothing.
        default: return "";
    }
}
