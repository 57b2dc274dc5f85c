// Reading a syllable aloud: the recording of a reading is voice/<letters><tone>.mp3
// beside the program (zhong1.mp3, lv4.mp3, de5.mp3). A reading without a
// recording, or a player that cannot play, ends in a short message.
#pragma once

#include <QString>

class MessageInterface;
class SyllablePlayer;

class Pronunciation
{
public:
    Pronunciation(QString voiceDirectory, SyllablePlayer &player, MessageInterface &messages);

    // The file that holds the recording of a tone-marked reading ("gōng"),
    // whether or not it is there; empty for a text that is no syllable.
    QString recordingOf(const QString &reading) const;

    // Plays the reading. False, after a message, when it has no recording or
    // the player cannot start.
    bool Speak(const QString &reading);

    // For the button when no character has been looked up.
    void NothingToSpeak();

private:
    QString m_voiceDirectory;
    SyllablePlayer &m_player;
    MessageInterface &m_messages;
};
