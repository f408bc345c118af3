/*
 * Carries a purchase from a question to its grant. One product can be asked about at a time, and
 * settling it queues an outcome. A completed one joins the paid products, whose front is offered
 * once a step until the handler takes it.
 */
#include "platform/services/purchases.h"

#include <algorithm>
#include <utility>

void StandInStore::initialise(std::vector<std::string> product_ids, Owner owner, Answer<> answer) {
    const Fate fate = next_fate();
    // The store's own token is the owner, so the catalogue fills even when the caller has gone;
    // only the caller's answer is then skipped.
    enqueue(alive, fate.delay_steps, {}, [this, fate, product_ids, owner, answer] {
        if (fate.outcome == Outcome::completed) catalogue = product_ids;
        if (answer && !owner.expired()) answer({fate.outcome});
    });
}

bool StandInStore::is_available(const std::string& id) const {
    return std::ranges::find(catalogue, id) != catalogue.end();
}

void StandInStore::buy(const std::string& id) {
    if (!asked && is_available(id)) asked = id;
}

void StandInStore::listen(Owner owner, Handlers handlers) {
    listener = std::move(owner);
    on = std::move(handlers);
}

void StandInStore::confirm() {
    if (asked) settle(next_fate());
}

void StandInStore::cancel() {
    if (asked) settle({.outcome = Outcome::cancelled});
}

void StandInStore::settle(Fate fate) {
    // Emptying the question at once keeps a second confirm from settling it again.
    enqueue(alive, fate.delay_steps, {}, [this, fate, id = *std::exchange(asked, std::nullopt)] {
        if (fate.outcome == Outcome::completed) {
            paid.push_back(id);
        } else if (!listener.expired() && on.failed) {
            on.failed(id, fate.outcome);
        }
    });
}

void StandInStore::on_step() {
    if (listener.expired()) {
        asked.reset();
    } else if (!paid.empty() && on.process(paid.front())) {
        paid.pop_front();
    }
}
