/*
 * Turns a tone-marked reading into the path of its recording in the voice directory, checks that
 * the file is there, and hands it to the player. Each way this can fail ends in a message through
 * the message interface, and so do failures the player reports after a start, through the handler
 * set in the constructor.
 */
#include "speech/Pronunciation.h"

#include "data/Messages.h"
#include "data/ToneSyllable.h"
#include "speech/SyllablePlayer.h"

#include <QDir>
#include <QFileInfo>

namespace
{

const QString kTitle = QStringLiteral("朗读");

} // namespace

Pronunciation::Pronunciation(QString voiceDirectory, SyllablePlayer &player,
                             MessageInterface &messages)
    : m_voiceDirectory(std::move(voiceDirectory)), m_player(player), m_messages(messages)
{
    // The handler keeps this pointer, so the player must not report a failure once this object is
    // gone.
    m_player.setFailureHandler([this](const QString &reason) {
        m_messages.show(QStringLiteral("读音无法播放。"), kTitle, MessageIcon::Warning,
                        MessageButtons::Ok, reason);
    });
}

QString Pronunciation::recordingOf(const QString &reading) const
{
    const auto syllable = ParseToneMarkedSyllable(reading);
    if (!syllable)
        return {};
    return QDir(m_voiceDirectory).filePath(syllable->numbered() + QStringLiteral(".mp3"));
}

bool Pronunciation::Speak(const QString &reading)
{
    const QString file = recordingOf(reading);
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        m_messages.show(QStringLiteral("没有“%1”的录音。").arg(reading), kTitle,
                        MessageIcon::Information);
        return false;
    }
    if (!m_player.play(file)) {
        m_messages.show(QStringLiteral("读音无法播放：这台电脑没有可用的音频输出设备。"), kTitle,
                        MessageIcon::Warning);
        return false;
    }
    return true;
}

void Pronunciation::NothingToSpeak()
{
    m_messages.show(QStringLiteral("请先查一个字。"), kTitle, MessageIcon::Information);
}
