// Plays one recording. The program plays through Qt Multimedia; tests hand in
// a player that notes what it was given, so they need no audio device.
#pragma once

#include <QString>

#include <functional>
#include <utility>

class SyllablePlayer
{
public:
    virtual ~SyllablePlayer() = default;

    // Starts playing the file and returns at once; false when the machine
    // has no audio output to play it on.
    virtual bool play(const QString &path) = 0;

    // Told of a failure that shows only after the start (a file the decoder
    // refuses, a device that goes away), in the engine's words.
    void setFailureHandler(std::function<void(const QString &)> handler)
    {
        m_failureHandler = std::move(handler);
    }

protected:
    void reportFailure(const QString &reason) const
    {
        if (m_failureHandler)
            m_failureHandler(reason);
    }

private:
    std::function<void(const QString &)> m_failureHandler;
};
