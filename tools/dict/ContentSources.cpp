/*
 * Loads every build source into one ContentSources. Four bzip2-compressed Unihan files are
 * decompressed through a bzcat child process and walked by ForEachUnihanLine, which passes only
 * ideographs in kFirstIdeograph..kLastIdeograph to a per-file lambda. That lambda fills
 * CharacterInfo through info(), which creates the map entry on first use and sets its text. The
 * CJK radical list, the Rime Wubi table and frequency list, and the extract step's TSV and text
 * files follow. Order matters: readings are chosen only after the whole Readings file is read, and
 * character frequencies are summed only after the traditional forms and essay.txt are loaded. The
 * first failed read returns false with a message, leaving sources partly filled.
 */
#include "tools/dict/ContentSources.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>

namespace
{

// Reads the whole file into data; on failure sets a message with the path and Qt's reason and
// leaves data as it was.
bool ReadFile(const QString &path, QByteArray *data, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    *data = file.readAll();
    return true;
}

// The Unihan files come compressed; bzcat is smaller than another library.
bool ReadCompressed(const QString &path, QByteArray *data, QString *error)
{
    // Checked first so that a missing file names the package to install instead of surfacing as a
    // bzcat failure.
    if (!QFile::exists(path)) {
        *error = QStringLiteral("missing %1 (package unicode-data)").arg(path);
        return false;
    }
    QProcess bzcat;
    bzcat.start(QStringLiteral("bzcat"), {path});
    if (!bzcat.waitForStarted()) {
        *error = QStringLiteral("cannot run bzcat (package bzip2): %1").arg(bzcat.errorString());
        return false;
    }
    // bzcat reads the file named on its command line, so nothing is ever written to its stdin.
    bzcat.closeWriteChannel();
    QByteArray output;
    // Collects stdout chunk by chunk while the process lives; waitForReadyRead(-1) has no timeout
    // but returns once the process finishes, which ends the loop.
    while (bzcat.state() != QProcess::NotRunning) {
        bzcat.waitForReadyRead(-1);
        output += bzcat.readAllStandardOutput();
    }
    // Picks up output that arrived between the last wait and the process exiting.
    output += bzcat.readAllStandardOutput();
    // A crash or nonzero exit discards everything read so far, and bzcat's stderr becomes the
    // message.
    if (bzcat.exitStatus() != QProcess::NormalExit || bzcat.exitCode() != 0) {
        *error = QStringLiteral("bzcat failed on %1: %2")
                     .arg(path, QString::fromLocal8Bit(bzcat.readAllStandardError()));
        return false;
    }
    *data = std::move(output);
    return true;
}

// Calls visit(codePoint, field, value) for every line of a Unihan file that
// describes a character of the covered block.
template <typename Visit> void ForEachUnihanLine(const QByteArray &data, Visit visit)
{
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0)
            end = data.size();
        const QByteArrayView line(data.constData() + start, end - start);
        // On the last line start becomes size + 1, which ends the loop.
        start = end + 1;
        // Comment and blank lines are skipped; data lines look like "U+4E00<TAB>kField<TAB>value".
        if (!line.startsWith("U+"))
            continue;
        const qsizetype tab1 = line.indexOf('\t');
        const qsizetype tab2 = tab1 < 0 ? -1 : line.indexOf('\t', tab1 + 1);
        if (tab2 < 0)
            continue;
        bool ok = false;
        // The hex between "U+" and the first tab, e.g. "U+4E7E" gives 0x4E7E; anything unparsable
        // or outside the covered block is dropped.
        const char32_t code = line.sliced(2, tab1 - 2).toUInt(&ok, 16);
        if (!ok || code < kFirstIdeograph || code > kLastIdeograph)
            continue;
        QByteArrayView value = line.sliced(tab2 + 1);
        // Strips the carriage return of CRLF files so it does not end up in the value.
        if (value.endsWith('\r'))
            value.chop(1);
        // field is a view into data and is valid only during the call.
        visit(code, line.sliced(tab1 + 1, tab2 - tab1 - 1), QString::fromUtf8(value));
    }
}

// Builds a string from one code point, a surrogate pair for code points above U+FFFF.
QString CharacterOf(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

// Items that do not parse as hex after the "U+" are skipped, so the result may be shorter than the
// item count or empty.
QStringList CharactersOfCodes(const QString &value)
{
    // "U+4E7E U+5E72", sources may follow a '<'.
    QStringList list;
    for (const QString &item : value.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        // "U+4E7E<kMatthews" becomes "U+4E7E", then "4E7E", then 乾.
        const char32_t code = item.section(u'<', 0, 0).mid(2).toUInt(&ok, 16);
        if (ok)
            list << CharacterOf(code);
    }
    return list;
}

// "0002.010:ā 0002.050:á" and "10634.180:è,ā,á": readings after each colon.
QStringList ReadingsAfterColons(const QString &value)
{
    // An item without a colon has lastIndexOf -1, so the whole item is taken; NFC makes tone marks
    // comparable with the other sources' readings.
    QStringList readings;
    for (const QString &item : value.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype colon = item.lastIndexOf(u':');
        for (const QString &reading : item.mid(colon + 1).split(u',', Qt::SkipEmptyParts))
            readings << reading.normalized(QString::NormalizationForm_C);
    }
    return readings;
}

// Each field's readings are kept separately per character until the whole file is read, so one
// source can be preferred over the others.
struct RawReadings {
    QStringList xhc, tghz, mandarin, hanyu;
};

// Appends in order, skipping items already present, so the first occurrence fixes the position.
void AppendUnique(QStringList *list, const QStringList &items)
{
    for (const QString &item : items)
        if (!list->contains(item))
            *list << item;
}

} // namespace

// Builds every combination of each character's traditional forms; a character without recorded
// forms contributes itself. With forms {后, 後} for the first character and none for the second, the
// spellings are 后X and 後X. Combinations beyond 64 are dropped, so late forms of long words may go
// untried. The result is the highest weight among the word as given and all spellings, 0 when none
// is listed.
qint64 WordFrequency(const ContentSources &sources, const QString &word)
{
    // Spell the word in every combination of traditional forms, a bounded
    // number of them: words have few characters with more than one form.
    constexpr qsizetype kMaxSpellings = 64;
    // A single empty prefix, so the first character's forms become the first spellings.
    QStringList spellings{QString()};
    for (uint code : word.toUcs4()) {
        const auto it = sources.characters.constFind(code);
        QStringList forms;
        if (it != sources.characters.cend())
            forms = it->traditional;
        if (forms.isEmpty()) {
            const char32_t c = code;
            forms << QString::fromUcs4(&c, 1);
        }
        QStringList next;
        for (const QString &prefix : spellings)
            for (const QString &form : forms)
                if (next.size() < kMaxSpellings)
                    next << prefix + form;
        spellings = next;
    }
    qint64 weight = sources.wordFrequencies.value(word);
    for (const QString &spelling : spellings)
        weight = std::max(weight, sources.wordFrequencies.value(spelling));
    return weight;
}

// A backslash before n, t or r becomes that control character; before anything else it yields that
// character, so a doubled backslash gives one. A lone trailing backslash is kept.
QString UnescapeField(QStringView field)
{
    QString text;
    text.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c != u'\\' || i + 1 == field.size()) {
            text += c;
            continue;
        }
        const QChar next = field.at(++i);
        text += next == u'n'   ? QChar(u'\n')
                : next == u't' ? QChar(u'\t')
                : next == u'r' ? QChar(u'\r')
                               : next;
    }
    return text;
}

bool LoadContentSources(const ContentSourcePaths &paths, ContentSources *sources, QString *error)
{
    auto &characters = sources->characters;
    // Every writer goes through this, so any character touched by any source gets an entry whose
    // text is the character itself.
    auto info = [&characters](char32_t code) -> CharacterInfo & {
        CharacterInfo &c = characters[code];
        if (c.text.isEmpty())
            c.text = CharacterOf(code);
        return c;
    };

    QByteArray data;
    // Reused for each file; each successful read replaces its contents.
    QHash<char32_t, RawReadings> raw;
    if (!ReadCompressed(paths.unihanDir + QStringLiteral("/Unihan_Readings.txt.bz2"), &data, error))
        return false;
    ForEachUnihanLine(data, [&](char32_t code, QByteArrayView field, const QString &value) {
        if (field == "kXHC1983")
            raw[code].xhc = ReadingsAfterColons(value);
        else if (field == "kTGHZ2013")
            raw[code].tghz = ReadingsAfterColons(value);
        else if (field == "kHanyuPinyin") {
            raw[code].hanyu = ReadingsAfterColons(value);
            // "10634.180:…": volume 1, page 634.
            const QString location = value.section(u':', 0, 0).section(u',', 0, 0);
            if (location.size() >= 5) {
                info(code).referenceVolume = location.left(1).toInt();
                info(code).referencePage = location.mid(1, 4).toInt();
            }
        } else if (field == "kMandarin")
            raw[code].mandarin =
                value.normalized(QString::NormalizationForm_C).split(u' ', Qt::SkipEmptyParts);
        else if (field == "kDefinition")
            info(code).definition = value;
    });
    // A character gets readings from exactly one source; kMandarin contributes only its first
    // reading.
    for (auto it = raw.cbegin(); it != raw.cend(); ++it) {
        // Modern dictionaries first: they give today's readings of polyphones;
        // the large historical dictionary only for characters they lack.
        const RawReadings &r = it.value();
        QStringList readings;
        if (!r.xhc.isEmpty())
            AppendUnique(&readings, r.xhc);
        else if (!r.tghz.isEmpty())
            AppendUnique(&readings, r.tghz);
        else if (!r.mandarin.isEmpty())
            AppendUnique(&readings, r.mandarin.mid(0, 1));
        else
            AppendUnique(&readings, r.hanyu);
        // Characters with no reading fields get no entry here and keep empty readings.
        info(it.key()).readings = readings;
    }

    if (!ReadCompressed(paths.unihanDir + QStringLiteral("/Unihan_IRGSources.txt.bz2"), &data,
                        error))
        return false;
    ForEachUnihanLine(data, [&](char32_t code, QByteArrayView field, const QString &value) {
        if (field == "kTotalStrokes") {
            // Only the first of the listed counts is used.
            info(code).totalStrokes = value.section(u' ', 0, 0).toInt();
        } else if (field == "kRSUnicode") {
            // "85.5" or "120'.3" (the simplified form of the radical); the
            // first value is the primary one.
            const QString first = value.section(u' ', 0, 0);
            CharacterInfo &c = info(code);
            // "120'.3" gives "120'", so simplifiedRadical is true, kangxiRadical 120 and
            // residualStrokes 3.
            QString radical = first.section(u'.', 0, 0);
            c.simplifiedRadical = radical.endsWith(u'\'');
            radical.remove(u'\'');
            c.kangxiRadical = radical.toInt();
            c.residualStrokes = first.section(u'.', 1, 1).toInt();
        }
    });

    if (!ReadCompressed(paths.unihanDir + QStringLiteral("/Unihan_OtherMappings.txt.bz2"), &data,
                        error))
        return false;
    ForEachUnihanLine(data, [&](char32_t code, QByteArrayView field, const QString &value) {
        if (field == "kGB0")
            info(code).gbCode = value.toInt();
    });

    if (!ReadCompressed(paths.unihanDir + QStringLiteral("/Unihan_Variants.txt.bz2"), &data, error))
        return false;
    ForEachUnihanLine(data, [&](char32_t code, QByteArrayView field, const QString &value) {
        const QString self = CharacterOf(code);
        // The character itself is excluded from its simplified forms.
        if (field == "kSimplifiedVariant") {
            for (const QString &c : CharactersOfCodes(value))
                if (c != self)
                    info(code).simplified << c;
        } else if (field == "kTraditionalVariant") {
            // Stored unfiltered, so a traditional character lists itself; the frequency sum below
            // relies on that.
            info(code).traditional = CharactersOfCodes(value);
        } else if (field == "kSemanticVariant" || field == "kZVariant") {
            // Semantic and shape variants share one list, deduplicated across both fields.
            for (const QString &c : CharactersOfCodes(value))
                if (c != self && !info(code).variants.contains(c))
                    info(code).variants << c;
        }
    });

    // "85; 2F54; 6C34" and "85'; 2EA1; 6C35": the radical's own ideograph.
    if (!ReadFile(paths.unihanDir + QStringLiteral("/CJKRadicals.txt"), &data, error))
        return false;
    for (const QByteArray &line : data.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> parts = line.split(';');
        if (parts.size() < 3)
            continue;
        // "85'" yields key -85 and "85" key 85; the third field is the hex code point of the
        // radical's ideograph, and later lines replace earlier ones under the same key.
        QByteArray number = parts[0].trimmed();
        const bool simplified = number.endsWith('\'');
        number.replace('\'', "");
        bool ok = false;
        const char32_t code = parts[2].trimmed().toUInt(&ok, 16);
        if (ok)
            sources->kangxiRadicals.insert(simplified ? -number.toInt() : number.toInt(),
                                           CharacterOf(code));
    }

    // Wubi: the full code of a single character is its longest; of equally
    // long ones the first in ASCII order, so the choice does not depend on
    // the file's order. Codes starting with z are the table's wildcard.
    if (!ReadFile(paths.rimeDir + QStringLiteral("/wubi86.dict.yaml"), &data, error))
        return false;
    {
        // Everything up to the YAML end marker "..." is header; only the lines after it are
        // entries.
        bool body = false;
        for (const QByteArray &line : data.split('\n')) {
            if (!body) {
                body = line.trimmed() == "...";
                continue;
            }
            const QList<QByteArray> parts = line.split('\t');
            if (parts.size() < 2)
                continue;
            const QString text = QString::fromUtf8(parts[0]);
            const QString code = QString::fromUtf8(parts[1]).trimmed();
            const QList<uint> ucs = text.toUcs4();
            if (ucs.size() != 1 || ucs[0] < kFirstIdeograph || ucs[0] > kLastIdeograph ||
                code.isEmpty() || code.startsWith(u'z'))
                continue;
            CharacterInfo &c = info(ucs[0]);
            // Of "ab" and "abcd" the longer wins; of "abcd" and "abce" the smaller.
            if (code.size() > c.wubi.size() || (code.size() == c.wubi.size() && code < c.wubi))
                c.wubi = code;
        }
        // Without the marker no line was ever read as an entry.
        if (!body) {
            *error = QStringLiteral("no entries in %1/wubi86.dict.yaml").arg(paths.rimeDir);
            return false;
        }
    }

    if (!ReadFile(paths.rimeDir + QStringLiteral("/essay.txt"), &data, error))
        return false;
    for (const QByteArray &line : data.split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        // Lines without a tab or with an empty word are skipped.
        if (tab <= 0)
            continue;
        const QString word = QString::fromUtf8(line.left(tab));
        const qint64 weight = line.mid(tab + 1).trimmed().toLongLong();
        // operator[] inserts 0 first, so a repeated word keeps its largest weight; an unparsable
        // weight counts as 0.
        qint64 &known = sources->wordFrequencies[word];
        known = std::max(known, weight);
    }
    // Runs after both the variants and essay.txt are loaded, since it needs the traditional forms
    // and the weights.
    for (auto it = characters.begin(); it != characters.end(); ++it) {
        if (it->traditional.isEmpty()) {
            it->frequency = sources->wordFrequencies.value(it->text);
            continue;
        }
        // 后 stands for 后 and 後: it is as common as both together.
        for (const QString &form : it->traditional)
            it->frequency += sources->wordFrequencies.value(form);
    }

    if (!ReadFile(paths.extractDir + QStringLiteral("/radicals.tsv"), &data, error))
        return false;
    // Only characters listed here get radicalStrokes; all others keep -1.
    for (const QByteArray &line : data.split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() != 3)
            continue;
        const QList<uint> ucs = QString::fromUtf8(parts[0]).toUcs4();
        if (ucs.size() != 1 || ucs[0] < kFirstIdeograph || ucs[0] > kLastIdeograph)
            continue;
        CharacterInfo &c = info(ucs[0]);
        c.radical = QString::fromUtf8(parts[1]);
        c.radicalStrokes = parts[2].toInt();
    }

    if (!ReadFile(paths.extractDir + QStringLiteral("/strokes.tsv"), &data, error))
        return false;
    // Lines need exactly two fields and a single covered ideograph.
    for (const QByteArray &line : data.split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        const QList<uint> ucs = QString::fromUtf8(parts[0]).toUcs4();
        if (parts.size() == 2 && ucs.size() == 1 && ucs[0] >= kFirstIdeograph &&
            ucs[0] <= kLastIdeograph)
            info(ucs[0]).firstStroke = QString::fromUtf8(parts[1]);
    }

    if (!ReadFile(paths.extractDir + QStringLiteral("/words.tsv"), &data, error))
        return false;
    // Cleared first so that a reused ContentSources does not keep stale words.
    sources->words.clear();
    for (const QByteArray &line : data.split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() != 3)
            continue;
        SourceWord word;
        word.text = QString::fromUtf8(parts[0]);
        // Split on single spaces without skipping empty parts, so a doubled space yields an empty
        // syllable.
        word.syllables =
            QString::fromUtf8(parts[1]).normalized(QString::NormalizationForm_C).split(u' ');
        word.explanation = UnescapeField(QString::fromUtf8(parts[2]));
        sources->words.push_back(std::move(word));
    }
    // Sorting precedes the index so that wordIndex positions refer to the sorted vector; a
    // duplicated word maps to its last position.
    std::sort(sources->words.begin(), sources->words.end(),
              [](const SourceWord &a, const SourceWord &b) { return a.text < b.text; });
    sources->wordIndex.clear();
    for (qsizetype i = 0; i < qsizetype(sources->words.size()); ++i)
        sources->wordIndex.insert(sources->words[i].text, i);
    if (sources->words.empty()) {
        *error = QStringLiteral("no words in %1/words.tsv").arg(paths.extractDir);
        return false;
    }

    if (!ReadFile(paths.extractDir + QStringLiteral("/idioms.txt"), &data, error))
        return false;
    sources->idioms.clear();
    // Trimmed non-empty lines in file order; duplicates are kept.
    for (const QByteArray &line : data.split('\n'))
        if (!line.trimmed().isEmpty())
            sources->idioms << QString::fromUtf8(line.trimmed());

    if (!ReadFile(paths.extractDir + QStringLiteral("/senses.tsv"), &data, error))
        return false;
    // Lines are split on tabs before unescaping, so an escaped tab stays inside its sense. Each
    // line is one reading, and several lines for one character append readings in file order.
    for (const QByteArray &line : data.split('\n')) {
        const QStringList parts = QString::fromUtf8(line).split(u'\t');
        if (parts.size() < 3)
            continue;
        const QList<uint> ucs = parts[0].toUcs4();
        if (ucs.size() != 1 || ucs[0] < kFirstIdeograph || ucs[0] > kLastIdeograph)
            continue;
        ReadingSenses reading{parts[1].normalized(QString::NormalizationForm_C), {}};
        for (qsizetype i = 2; i < parts.size(); ++i)
            reading.senses << UnescapeField(parts[i]);
        info(ucs[0]).chineseSenses << reading;
    }

    if (!ReadFile(paths.extractDir + QStringLiteral("/cedict.tsv"), &data, error))
        return false;
    sources->english.clear();
    sources->englishIndex.clear();
    for (const QByteArray &line : data.split('\n')) {
        const QStringList parts = QString::fromUtf8(line).split(u'\t');
        // Fields are simplified, traditional, numbered syllables, tone-marked syllables, then one
        // sense per remaining field.
        if (parts.size() < 5)
            continue;
        EnglishEntry entry;
        entry.simplified = parts[0];
        entry.traditional = parts[1];
        entry.numbered = parts[2].split(u' ', Qt::SkipEmptyParts);
        entry.ourSyllables =
            parts[3].normalized(QString::NormalizationForm_C).split(u' ', Qt::SkipEmptyParts);
        for (qsizetype i = 4; i < parts.size(); ++i)
            entry.senses << UnescapeField(parts[i]);
        // Recorded before the push, so the stored index is the entry's position; entries sharing a
        // simplified word collect under one key.
        sources->englishIndex[entry.simplified].append(qsizetype(sources->english.size()));
        sources->english.push_back(std::move(entry));
    }
    if (sources->english.empty()) {
        *error = QStringLiteral("no entries in %1/cedict.tsv").arg(paths.extractDir);
        return false;
    }

    if (!ReadFile(paths.extractDir + QStringLiteral("/unsuitable.txt"), &data, error))
        return false;
    sources->unsuitableWords.clear();
    // Trimmed non-empty lines; the set drops duplicates.
    for (const QByteArray &line : data.split('\n'))
        if (!line.trimmed().isEmpty())
            sources->unsuitableWords.insert(QString::fromUtf8(line.trimmed()));
    return true;
}
