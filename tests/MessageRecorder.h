// A message interface for tests: keeps every message shown and answers it
// from a queue (or with the default button once the queue is empty).
#pragma once

#include "data/Messages.h"

#include <QList>
#include <functional>

struct RecordedMessage {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::NoIcon;
    MessageButtons buttons = MessageButtons::Ok;
    QString detail;
};

class MessageRecorder : public MessageInterface
{
public:
    QList<RecordedMessage> messages;
    QList<MessageAnswer> answers;
    // Runs while the message is "on screen", so a test can look at the windows then.
    std::function<void(const RecordedMessage &)> whileShown;

    MessageAnswer show(const QString &text, const QString &title, MessageIcon icon,
                       MessageButtons buttons = MessageButtons::Ok,
                       const QString &detail = QString()) override
    {
        const RecordedMessage message{text, title, icon, buttons, detail};
        messages.append(message);
        if (whileShown)
            whileShown(message);
        if (!answers.isEmpty())
            return answers.takeFirst();
        switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Yes;
        case MessageButtons::RetryCancel:
            return MessageAnswer::Retry;
        case MessageButtons::OkCancelDefaultCancel:
            return MessageAnswer::Cancel;
        case MessageButtons::Ok:
        case MessageButtons::OkCancel:
            break;
        }
        return MessageAnswer::Ok;
    }

    QStringList texts() const
    {
        QStringList result;
        for (const RecordedMessage &m : messages)
            result.append(m.text);
        return result;
    }
};
