// Every character the finders list leads to an entry of the built dictionary:
// each character of each syllable of the pinyin index and of each section of
// the radical index has a record in zi.
#include "data/CodeTables.h"
#include "data/SqliteHandle.h"
#include "finders/RadicalGroups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace
{

// The characters of a run that the set lacks, each once.
QStringList Missing(const QString &run, const QSet<char32_t> &have)
{
    QStringList missing;
    for (const char32_t c : run.toUcs4()) {
        const QString text = QString::fromUcs4(&c, 1);
        if (!have.contains(c) && !missing.contains(text))
            missing << text;
    }
    return missing;
}

} // namespace

class TestFinderContent : public QObject
{
    Q_OBJECT

    QSet<char32_t> headCharacters_;

private slots:
    void initTestCase()
    {
        const QString path =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data.db"));
        if (!QFileInfo::exists(path))
            QSKIP("the build has not made data.db yet");
        SqliteDb db;
        QString error;
        QVERIFY2(db.open(path, &error), qPrintable(error));
        SqliteStatement heads;
        QVERIFY(heads.prepare(db.get(), QStringLiteral("SELECT hanzi FROM zi")));
        // The lookup finds a character in any record whose hanzi contains it.
        while (heads.step() == SQLITE_ROW)
            for (const char32_t c : heads.text(0).toUcs4())
                headCharacters_.insert(c);
        QVERIFY(headCharacters_.size() > 20000);
    }

    void everySyllable()
    {
        const QRegularExpression record(QStringLiteral("([a-z]+) [^ ]* "));
        int syllables = 0;
        QStringList missing;
        for (const int table : {102, 104}) {
            const QString index = LoadCodeTable(table);
            for (const QRegularExpressionMatch &m : record.globalMatch(index)) {
                ++syllables;
                const std::optional<QString> run = SyllableCharacters(m.captured(1));
                QVERIFY2(run && !run->isEmpty(), qPrintable(m.captured(1)));
                const QStringList lacking = Missing(*run, headCharacters_);
                if (!lacking.isEmpty())
                    missing << m.captured(1) + u':' + lacking.join(QString());
            }
        }
        QVERIFY(syllables > 400);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }

    void everyRadicalSection()
    {
        const QString index = LoadCodeTable(103);
        const QRegularExpression section(QStringLiteral("(.+?)部○([^●]*)●"));
        int sections = 0;
        QStringList missing;
        for (const QRegularExpressionMatch &m : section.globalMatch(index)) {
            ++sections;
            const QStringList lacking = Missing(m.captured(2), headCharacters_);
            if (!lacking.isEmpty())
                missing << m.captured(1) + u':' + lacking.join(QString());
        }
        QVERIFY(sections > 150);
        // And what the finder lists for each label of its catalogue.
        for (const RadicalGroup &group : RadicalGroups())
            for (const QString &label : group.labels)
                if (const auto run =
                        label.isEmpty() ? std::nullopt : RadicalCharacters(RadicalOfLabel(label)))
                    if (const QStringList lacking = Missing(*run, headCharacters_);
                        !lacking.isEmpty())
                        missing << label + u':' + lacking.join(QString());
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }
};

QTEST_MAIN(TestFinderContent)
#include "tst_findercontent.moc"
