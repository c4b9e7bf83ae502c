/*
 * Turns the game's alert requests into a queue whose first entry is the one on screen. A request
 * is answered at once with an id; the choice follows later through the native entry, with that id
 * and the button's report code. Closing an alert takes it off the queue, removes its dialog and
 * puts up the next.
 */
#include "host/alerts/AlertPresenter.h"

#include "engine/core/Controller.h"
#include "host/MethodTable.h"
#include "host/alerts/AlertDialog.h"
#include "shell/platform/NativeEntries.h"

using namespace engine;

namespace host {
namespace {

/// The arguments are the title, the message and the three buttons.
Alert readAlert(std::string id, const HostArguments& arguments) {
    Alert alert{std::move(id), textArgument(arguments, 0), textArgument(arguments, 1), {}};
    std::size_t next = 2;
    // A blank text drops its button, but the others keep their own codes: "Yes", "" and "No" give
    // two choices that report First and Third.
    for (const int report : {HostAlertButton::First, HostAlertButton::Second, HostAlertButton::Third}) {
        if (std::string text = textArgument(arguments, next++); !text.empty())
            alert.choices.push_back({std::move(text), report});
    }
    // An alert without a button could never be closed by touch.
    if (alert.choices.empty())
        alert.choices.push_back({"OK", HostAlertButton::Third});
    return alert;
}

} // namespace

void AlertPresenter::addHostMethods() {
    hostMethods().add(HostClass::AlertHelper, "showNativeAlert", HostSignature::ShowAlert,
                      [this](const HostArguments& arguments) {
                          std::string id = std::to_string(++lastId);
                          enqueue(readAlert(id, arguments));
                          return id;
                      });
}

void AlertPresenter::enqueue(Alert alert) {
    waiting.push_back(std::move(alert));
    // With a longer queue a dialog is up already, and dismissFirst brings up the rest in turn.
    if (waiting.size() == 1)
        showFirst();
}

void AlertPresenter::showFirst() {
    controller().getOverlay().addChild(
        makeNode<AlertDialog>(waiting.front(), [this](int report) { dismissFirst(report); }));
}

void AlertPresenter::dismissFirst(int report) {
    // Copied, since pop_front destroys the alert that holds it.
    const std::string id = waiting.front().id;
    waiting.pop_front();
    // The next dialog goes by the same name, so the old one has to leave before showFirst adds it.
    controller().getOverlay().removeChildByName(AlertDialog::Name);
    if (!waiting.empty())
        showFirst();
    // Last, since the game may answer with another alert.
    Java_com_vantorel_nativeinfo_NativeAlert_alertDidDismiss(id.c_str(), report);
}

} // namespace host
