#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/service.h"

/// The game's side of a store. Every product is a consumable.
class Purchases : public Service {
public:
    struct Handlers {
        /// Grants a paid product. True says that the purchase is complete; false has it offered again at the next step.
        std::function<bool(const std::string& id)> process;
        std::function<void(const std::string& id, Outcome reason)> failed;
    };

    virtual void initialise(std::vector<std::string> product_ids, Owner owner, Answer<> answer) = 0;
    virtual bool is_initialised() const = 0;
    virtual bool is_available(const std::string& id) const = 0;
    virtual void buy(const std::string& id) = 0;
    /// Offers earlier purchases again, on the stores that can.
    virtual void restore() {}

    /// Replaces the handlers. While their owner is gone, paid purchases are held.
    virtual void listen(Owner owner, Handlers handlers) = 0;
};

/// A store that takes no money. A purchase waits for the player's answer to a confirmation, which the scene draws; a
/// script decides what comes of a confirmed one.
class StandInStore : public Purchases {
public:
    void initialise(std::vector<std::string> product_ids, Owner owner, Answer<> answer) override;
    bool is_initialised() const override { return !catalogue.empty(); }
    bool is_available(const std::string& id) const override;
    void buy(const std::string& id) override;
    void listen(Owner owner, Handlers handlers) override;

    /// The product that the player is being asked about.
    const std::optional<std::string>& asking() const { return asked; }
    void confirm();
    void cancel();

private:
    void settle(Fate fate);
    void on_step() override;

    std::shared_ptr<void> alive = std::make_shared<Nothing>();
    std::vector<std::string> catalogue;
    std::optional<std::string> asked;
    std::deque<std::string> paid;
    Owner listener;
    Handlers on;
};
