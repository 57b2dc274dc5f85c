// Composes the dictionary records and the six code tables from the loaded
// sources, and writes data.db and the table files.
#pragma once

#include "tools/dict/ContentSources.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct ContentRecords {
    struct Character {
        QString hanzi; // marker + head character
        QString text;  // the plain entry text
    };
    struct Word {
        QString word;
        QString pinyin;
        QString explanation;
    };
    struct Idiom {
        QString name;
        QString explanation;
    };
    struct Radical {
        QString character;
        QString radical;
        int strokes = 0;
    };

    std::vector<Character> zi;
    std::vector<Word> ci;
    std::vector<Idiom> cy;
    std::vector<Radical> bs;
    std::array<QString, 6> tables; // strings 101 to 106
    QStringList summary;           // one line per table and string
};

// The prefix of hanzi in built character records. A GB2312 symbol, so the
// character lookup never searches for it; the head character follows it.
inline constexpr char16_t kHeadMarker = u'◆';

// How many words a character entry lists under one reading.
inline constexpr int kWordsPerReading = 6;

ContentRecords ComposeContent(const ContentSources &sources);

// Writes outputDir/data.db and outputDir/tables/101.txt … 106.txt, each file
// through a temporary name so that a failed run leaves no complete-looking
// output behind.
bool WriteContent(const ContentRecords &records, const QString &outputDir, QString *error);

// The whole build: node extract step (when extractDir is empty it runs
// `node script` into outputDir/extract), loading, composing and writing.
struct ContentBuildOptions {
    QString outputDir;
    QString extractDir;
    QString nodeProgram = QStringLiteral("node");
    QString extractScript;
    ContentSourcePaths sources;
};
bool BuildContent(const ContentBuildOptions &options, QStringList *summary, QString *error);
