// Hearing a reading: which recording a reading gets, the messages for a
// reading without one and for a player that cannot play, and the readings a
// character's entries give. A player that notes what it is given stands in
// for the audio device.
#include "data/CharacterReadings.h"
#include "speech/MediaSyllablePlayer.h"
#include "speech/Pronunciation.h"
#include "tests/MessageRecorder.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Records each path it is given instead of playing it. Setting noOutput makes play refuse, as a
// machine without an audio device does.
class NotingPlayer : public SyllablePlayer
{
public:
    QStringList played;
    bool noOutput = false;

    // A refused play returns false and records nothing, so played only ever holds paths that were
    // accepted.
    bool play(const QString &path) override
    {
        if (noOutput)
            return false;
        played << path;
        return true;
    }
    // Calls the protected reportFailure, as a playback engine does when it fails after play has
    // already returned true.
    void failLater(const QString &reason) const { reportFailure(reason); }
};

// A voice folder with a few (empty) recordings.
struct VoiceFolder {
    QTemporaryDir dir;
    // Opening each name for writing creates it as an empty file inside a fresh temporary folder,
    // and the folder goes when the struct does.
    explicit VoiceFolder(const QStringList &files)
    {
        for (const QString &name : files) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
        }
    }
    QString path(const QString &name) const { return dir.filePath(name); }
};

} // namespace

class TestPronunciation : public QObject
{
    Q_OBJECT

private slots:
    // The tone mark becomes a digit from 1 to 4, and an unmarked syllable takes 5. ü becomes v
    // after l and n (lǜ gives lv4), but j writes it as u (jú gives ju2). Capitals are lowered, and
    // a combining macron counts as a precomposed ō. More than one syllable, a slash or nothing at
    // all gives an empty result.
    void recordingOfReading_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("file");
        QTest::newRow("first tone") << "gōng"
                                    << "gong1.mp3";
        QTest::newRow("second tone") << "guó"
                                     << "guo2.mp3";
        QTest::newRow("third tone") << "hǎo"
                                    << "hao3.mp3";
        QTest::newRow("fourth tone") << "shì"
                                     << "shi4.mp3";
        QTest::newRow("neutral tone") << "de"
                                      << "de5.mp3";
        QTest::newRow("ü after l") << "lǜ"
                                   << "lv4.mp3";
        QTest::newRow("üe after n") << "nüè"
                                    << "nve4.mp3";
        QTest::newRow("ü as u after j") << "jú"
                                        << "ju2.mp3";
        QTest::newRow("capital") << "Zhōng"
                                 << "zhong1.mp3";
        QTest::newRow("decomposed mark") << QStringLiteral("zho\u0304ng") << "zhong1.mp3";
        QTest::newRow("nasal with its mark") << "ǹg"
                                             << "ng4.mp3";
        QTest::newRow("two marks") << "zhōngguó" << QString();
        QTest::newRow("not a syllable") << "x/y" << QString();
        QTest::newRow("empty") << "" << QString();
    }

    void recordingOfReading()
    {
        QFETCH(QString, reading);
        QFETCH(QString, file);
        NotingPlayer player;
        MessageRecorder messages;
        const Pronunciation pronunciation(QStringLiteral("/voice"), player, messages);
        // The expected path is the folder and the file name joined with a slash; an empty file
        // column expects an empty QString.
        QCOMPARE(pronunciation.recordingOf(reading),
                 file.isEmpty() ? QString() : QStringLiteral("/voice/") + file);
    }

    // Only gong1.mp3 and lv4.mp3 exist. gòng maps to gong4.mp3, which is absent, and ？ maps to no
    // syllable. Both return false with the same message shape and leave the two played paths
    // unchanged.
    void speakPlaysTheRecordingOrSaysWhy()
    {
        const VoiceFolder voice({QStringLiteral("gong1.mp3"), QStringLiteral("lv4.mp3")});
        NotingPlayer player;
        MessageRecorder messages;
        Pronunciation pronunciation(voice.dir.path(), player, messages);

        QVERIFY(pronunciation.Speak(QStringLiteral("gōng")));
        QVERIFY(pronunciation.Speak(QStringLiteral("lǜ")));
        QCOMPARE(player.played, QStringList({voice.path(QStringLiteral("gong1.mp3")),
                                             voice.path(QStringLiteral("lv4.mp3"))}));
        QVERIFY(messages.messages.isEmpty());

        // No recording of the syllable, or no syllable at all: a message, nothing played.
        QVERIFY(!pronunciation.Speak(QStringLiteral("gòng")));
        QVERIFY(!pronunciation.Speak(QStringLiteral("？")));
        QCOMPARE(player.played.size(), 2);
        QCOMPARE(messages.texts(), QStringList({QStringLiteral("没有“gòng”的录音。"),
                                                QStringLiteral("没有“？”的录音。")}));
        QCOMPARE(messages.messages.first().title, QStringLiteral("朗读"));
    }

    // Two failure routes reach the user. A refused play fails Speak at once with the no-device
    // text. A failure reported later leaves Speak true and adds a warning whose detail holds the
    // engine's own words.
    void aPlayerThatCannotPlayGivesAMessage()
    {
        const VoiceFolder voice({QStringLiteral("gong1.mp3")});
        NotingPlayer player;
        MessageRecorder messages;
        Pronunciation pronunciation(voice.dir.path(), player, messages);

        player.noOutput = true;
        QVERIFY(!pronunciation.Speak(QStringLiteral("gōng")));
        QVERIFY(player.played.isEmpty());
        QCOMPARE(messages.texts(),
                 QStringList(QStringLiteral("读音无法播放：这台电脑没有可用的音频输出设备。")));

        // A failure the engine reports after the start: its words go to the detail.
        player.noOutput = false;
        QVERIFY(pronunciation.Speak(QStringLiteral("gōng")));
        player.failLater(QStringLiteral("Could not decode"));
        QCOMPARE(messages.messages.size(), 2);
        QCOMPARE(messages.messages.last().text, QStringLiteral("读音无法播放。"));
        QCOMPARE(messages.messages.last().detail, QStringLiteral("Could not decode"));
        QCOMPARE(messages.messages.last().icon, MessageIcon::Warning);
    }

    // Runs the real MediaSyllablePlayer only where no default audio output exists, and skips
    // elsewhere.
    void theMediaPlayerWithoutAnAudioDevice()
    {
        // The test machines have no sound card: there the real player must
        // say so at once instead of playing into nothing.
        if (!QMediaDevices::defaultAudioOutput().isNull())
            QSKIP("this machine has an audio output");
        const VoiceFolder voice({QStringLiteral("gong1.mp3")});
        MediaSyllablePlayer player;
        MessageRecorder messages;
        Pronunciation pronunciation(voice.dir.path(), player, messages);
        QVERIFY(!pronunciation.Speak(QStringLiteral("gōng")));
        QCOMPARE(messages.texts(),
                 QStringList(QStringLiteral("读音无法播放：这台电脑没有可用的音频输出设备。")));
    }

    // An entry gives a reading only when it begins with the character, a blank and a marked or
    // unmarked syllable. The sense may follow at once, as in dīng天干. Readings come in entry order,
    // each kept once. A tone digit, a different head character or a missing reading gives nothing.
    void readingsOfEntries_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("readings");
        QTest::newRow("one per entry, in order")
            << "行" << QStringList{"行 háng ⒈行列", "行 xíng ⒈走", "行 hàng 树行子"}
            << QStringList{"háng", "xíng", "hàng"};
        QTest::newRow("each reading once")
            << "啊" << QStringList{"啊 ā 叹词。", "啊 ā 又一条", "啊 á 追问"}
            << QStringList{"ā", "á"};
        QTest::newRow("sense right after the reading")
            << "丁" << QStringList{"丁 dīng天干的第四位。", "丁 zhēng⒈伐木声"}
            << QStringList{"dīng", "zhēng"};
        QTest::newRow("neutral tone") << "的" << QStringList{"的 de 助词"} << QStringList{"de"};
        QTest::newRow("written by hand")
            << "工" << QStringList{"工人。", "工", "工 ⒈工人", "另 gōng", "工 gong1"}
            << QStringList{};
        QTest::newRow("no entries") << "工" << QStringList{} << QStringList{};
    }

    void readingsOfEntries()
    {
        QFETCH(QString, character);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, readings);
        QCOMPARE(CharacterReadings(character, texts), readings);
    }
};

QTEST_GUILESS_MAIN(TestPronunciation)
#include "tst_pronunciation.moc"
