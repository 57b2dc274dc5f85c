// The player of the running program: Qt Multimedia on the default audio
// output. Made on first use, so a program that never speaks never starts
// the media engine.
#pragma once

#include "speech/SyllablePlayer.h"

#include <QObject>

#include <memory>

class QAudioOutput;
class QMediaPlayer;

class MediaSyllablePlayer : public QObject, public SyllablePlayer
{
    Q_OBJECT

public:
    explicit MediaSyllablePlayer(QObject *parent = nullptr);
    ~MediaSyllablePlayer() override;

    bool play(const QString &path) override;

private:
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
};
