#pragma once

#include <functional>
#include <string>

/// The host's alert dialog, with up to three buttons. An empty text means no such button.
class NativeAlert {
public:
    enum class ButtonType { First = -1, Other = 0, Second = 1 };

    /// Runs on the main thread, at most once.
    using Callback = std::function<void(int tag, ButtonType button)>;

    static void show(const std::string& title, const std::string& message, const std::string& button);
    static void showWithCallback(const std::string& title, const std::string& message, const std::string& button1,
                                 const std::string& button2, const std::string& button3, int tag, Callback callback);

    /// The host's report that an alert was closed: -2 for the first button, -1 for the second. Any thread.
    static void alertDidDismiss(const std::string& alertId, int button);
};
