// The one way the program shows a message box: windows and logic talk to this
// interface, the running program answers it with QMessageBox, tests with a recorder.
#pragma once

#include <QString>

enum class MessageIcon { NoIcon, Information, Warning, Error, Question };
// The first button is the default, except where the name says otherwise.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, OkCancelDefaultCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

class MessageInterface
{
public:
    virtual ~MessageInterface() = default;

    // Shows the message modally and returns the button the user chose. The
    // detail, when there is one, is what the user may unfold beneath the text:
    // an engine's own words, which are not for the text itself.
    virtual MessageAnswer show(const QString &text, const QString &title, MessageIcon icon,
                               MessageButtons buttons = MessageButtons::Ok,
                               const QString &detail = QString()) = 0;
};
