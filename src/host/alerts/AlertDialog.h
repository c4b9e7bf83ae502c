#pragma once

#include "engine/scene/Node.h"
#include "host/alerts/Alert.h"

namespace host {

/// One alert on a card over a dimmed window. While it shows, nothing beneath it hears a touch or a key.
/// The back key makes the last choice.
class AlertDialog : public engine::Node {
public:
    static constexpr const char* Name = "alert";

    /// The name of the button of that choice, counting from 0: "alertButton1" and so on.
    static std::string buttonName(std::size_t index);

    using ChoiceHandler = std::function<void(int report)>;
    AlertDialog(Alert alert, ChoiceHandler onChosen);

    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    engine::RefPtr<engine::Node> buildCard();
    void addButtons(engine::Node& card);
    void swallowTouches();

    Alert alert;
    ChoiceHandler onChosen;
};

} // namespace host
