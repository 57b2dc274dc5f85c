#include "speech/MediaSyllablePlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

MediaSyllablePlayer::MediaSyllablePlayer(QObject *parent) : QObject(parent) {}

MediaSyllablePlayer::~MediaSyllablePlayer() = default;

bool MediaSyllablePlayer::play(const QString &path)
{
    // Without an output the engine would accept the file and stay silent.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
        connect(m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString &reason) { reportFailure(reason); });
    }
    // The output follows the desktop's choice of device between two readings.
    m_output->setDevice(device);
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
    return true;
}
