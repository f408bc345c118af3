#include "kingdom/population/gold_label.h"

void GoldLabel::pop(int) {
    // PENDING(population): the floating text
}
