/*
 * Turns the source packages' wording into record texts. Word explanations pass through
 * CleanExplanation, which mends source debris, and WordSenses, which splits them into unnumbered
 * senses. ExampleSenses then filters these with IsReferenceSense, HasSourceDebris and
 * RunsExamplesOn, and InlineWordExplanation flattens the survivors to one line for
 * CharacterEntryText. English glosses take their own path: SplitGloss and NumberedSenses for
 * character senses, and IsSurnameOnly, IsEnglishReferenceOnly and EnglishGloss for CC-CEDICT
 * senses, where EnglishGloss rewrites numbered readings through MarkedFromNumbered. The only
 * shared state is the static regular expressions, compiled once.
 */
#include "tools/dict/EntryText.h"

#include "tools/dict/PinyinText.h"

#include <QRegularExpression>
#include <algorithm>

QStringList SplitGloss(const QString &gloss)
{
    // "(same as U+4E18 丘)": the character says it all to a reader.
    static const QRegularExpression codePoint(QStringLiteral("U\\+[0-9A-F]{4,5}\\s*"));
    QString text = gloss;
    // The code point is removed together with the whitespace after it before splitting, so "(same
    // as U+4E18 丘)" becomes "(same as 丘)".
    text.remove(codePoint);
    QStringList senses, cantonese;
    for (const QString &part : text.split(u';')) {
        const QString sense = part.trimmed();
        if (sense.isEmpty())
            continue;
        // Senses marked as Cantonese usage only where nothing else is known.
        (sense.startsWith(QStringLiteral("(Cant.)")) ? cantonese : senses) << sense;
    }
    // Cantonese-only senses survive only when no other sense exists: "(Cant.) x; y" keeps just
    // "y".
    if (senses.isEmpty())
        senses = cantonese;
    // mid keeps the first kMaxSenses senses and also copes with shorter lists.
    return senses.mid(0, kMaxSenses);
}

QString NumberedSenses(const QStringList &senses)
{
    QString text;
    // The bound keeps the marker within ⒈ to ⒙, because the last index 17 gives 0x2488 + 17.
    for (qsizetype i = 0; i < senses.size() && i < kMaxSenses; ++i)
        text += QChar(char16_t(0x2488 + i)) + senses.at(i);
    return text;
}

QStringList WordSenses(const QString &explanation)
{
    // One or two digits, then an ASCII or full-width full stop, with blanks allowed around it.
    static const QRegularExpression number(QStringLiteral("^(\\d{1,2})\\s*[.．]\\s*"));
    QStringList senses;
    int numbered = 0; // the number of the last numbered sense
    for (const QString &line : explanation.split(u'\n')) {
        QString sense = line.trimmed();
        // A leading number strips its marker and resets numbered. numbered also carries over to
        // later lines, so the inner loop looks only for the number after the last one seen.
        if (const auto match = number.match(sense); match.hasMatch()) {
            numbered = match.captured(1).toInt();
            sense = sense.mid(match.capturedLength());
        }
        // Past the fifth the source often lost the line break before a
        // sense: "5.过意不去。 6.用在…". Only the next number splits there.
        for (;;) {
            // Trace: with numbered at 5, "过意不去。 6.用在…" finds " 6.", adds "过意不去。" as a sense, keeps
            // "用在…" and then looks for " 7.".
            const QString next = QStringLiteral(" %1.").arg(numbered + 1);
            // Until a numbered line has been seen, numbered stays 0 and no splitting is tried, so
            // text without numbers stays one sense.
            const qsizetype at = numbered > 0 ? sense.indexOf(next) : -1;
            if (at < 0)
                break;
            if (const QString head = sense.left(at).trimmed(); !head.isEmpty())
                senses << head;
            sense = sense.mid(at + next.size());
            ++numbered;
        }
        sense = sense.trimmed();
        // Blank lines add no sense.
        if (!sense.isEmpty())
            senses << sense;
    }
    return senses;
}

bool IsReferenceSense(const QString &sense, QString *target)
{
    // One or more clauses, each a pointer and its target: quoted after 见, 同,
    // 亦作 …, unquoted only after 犹, which always introduces a near-synonym.
    static const QRegularExpression reference(
        QStringLiteral("^(?:(?:(?:参见|详见|见|同|通|亦作|也作|又作|或作|亦写作|也写作|亦称|也称|"
                       "又称|犹言|犹|即)\\s*"
                       "[“\"「『〈《]([^”\"」』〉》]{1,16})[”\"」』〉》]|(?:犹言|犹)([^"
                       "\\s，。；、：“”\"「」『』《》（）()?]{1,8}))"
                       "[。.；;，、]?\\s*)+$"));
    // The whole trimmed sense must match: the clause group repeats between ^ and $, so any wording
    // outside the pointer clauses makes it fail. Quoted targets come from group 1 and the unquoted
    // ones after 犹 or 犹言 from group 2.
    const auto match = reference.match(sense.trimmed());
    if (!match.hasMatch())
        return false;
    if (target)
        *target = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
    return true;
}

bool IsCrossReferenceOnly(const QString &explanation)
{
    const QStringList senses = WordSenses(explanation);
    // The emptiness test is needed because all_of is true for an empty list; without it an
    // explanation with no senses would count as a cross-reference.
    return !senses.isEmpty() && std::all_of(senses.cbegin(), senses.cend(),
                                            [](const QString &s) { return IsReferenceSense(s); });
}

namespace
{

bool IsBopomofo(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3105 && u <= 0x312F) || (u >= 0x31A0 && u <= 0x31BF) ||
           QStringView(u"ˉˊˇˋ˙").contains(c); // with its tone marks
}

// Characters beside which 丨 is the stroke or the radical it names.
bool NamesStroke(QChar c)
{
    // Any ASCII neighbour also counts, so 丨 next to Latin letters, digits or an ASCII blank is
    // left as it is.
    return QStringView(u"一丨丿丶乙亅乚乛部竖“”\"'").contains(c) || c.unicode() < 0x80;
}

} // namespace

QString CleanExplanation(const QString &explanation)
{
    QString text;
    text.reserve(explanation.size());
    const qsizetype n = explanation.size();
    // Straight double quotes are only read as “ and ” where they pair up.
    const bool quotesPair = explanation.count(u'"') % 2 == 0;
    bool quoteOpens = true;
    int titleDepth = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = explanation.at(i);
        const QChar before = i > 0 ? explanation.at(i - 1) : QChar();
        const QChar after = i + 1 < n ? explanation.at(i + 1) : QChar();
        // ㄧ becomes a separator only when neither neighbour is bopomofo. 丨 becomes one only when
        // it has characters on both sides and neither of them names a stroke, so it is never
        // converted at the very start or end.
        const bool separator =
            (c == u'ㄧ' && !IsBopomofo(before) && !IsBopomofo(after)) ||
            (c == u'丨' && i > 0 && i + 1 < n && !NamesStroke(before) && !NamesStroke(after));
        // The depth counts nested 《》, so ． turns into · only inside a title; a stray 》 cannot push
        // it below zero.
        if (c == u'《')
            ++titleDepth;
        else if (c == u'》' && titleDepth > 0)
            --titleDepth;
        if (c == u'"' && quotesPair) {
            text += quoteOpens ? u'“' : u'”';
            quoteOpens = !quoteOpens;
            continue;
        }
        // Small form variants stand for the full-width marks, and a full
        // stop between a book and its chapter (《孟子．尽心下》) for the dot.
        if (c == u'﹐' || c == u'﹕' || c == u'﹔' || (c == u'．' && titleDepth > 0)) {
            text += c == u'﹐' ? u'，' : c == u'﹕' ? u'：' : c == u'﹔' ? u'；' : u'·';
            continue;
        }
        if (!separator) {
            text += c;
            continue;
        }
        // The blanks around the letter belonged to it.
        while (text.endsWith(u' ') || text.endsWith(u'\u3000'))
            text.chop(1);
        // Blanks, ASCII or ideographic, are dropped on both sides of the separator: "例 ㄧ 例"
        // becomes "例｜例".
        text += u'｜';
        while (i + 1 < n && (explanation.at(i + 1) == u' ' || explanation.at(i + 1) == u'\u3000'))
            ++i;
    }
    return text;
}

bool HasSourceDebris(const QString &sense)
{
    // The second branch flags a one- or two-digit number followed by a dot, at the start or after
    // 。 or whitespace, but not when a digit follows, so a decimal such as 3.5 does not count as a
    // sense number.
    static const QRegularExpression debris(
        QStringLiteral("[?‖∥◇@_\uFFFD□]|(?:^|[。\\s])\\d{1,2}\\.(?!\\d)"));
    // A closing quotation mark without its opening one stands for a lost
    // text ("意大利语称那波利”。", "犹靉霂」流貌").
    return sense.contains(debris) || sense.count(u'“') != sense.count(u'”') ||
           sense.count(u'「') != sense.count(u'」') || sense.count(u'『') != sense.count(u'』');
}

bool RunsExamplesOn(const QString &word, const QString &sense)
{
    // Each occurrence of the word is checked: one at the very start, or one not directly after an
    // opening quote or bracket, returns true. An empty word skips the loop.
    for (qsizetype at = sense.indexOf(word); !word.isEmpty() && at >= 0;
         at = sense.indexOf(word, at + 1))
        if (at == 0 || !QStringView(u"\"“「『《〈'‘").contains(sense.at(at - 1)))
            return true;
    // Otherwise the earliest ～ or ｜ marks where the examples begin; a colon in front of it sets
    // the definition apart from them, so the sense passes.
    qsizetype first = -1;
    for (QChar mark : {QChar(u'～'), QChar(u'｜')}) {
        const qsizetype at = sense.indexOf(mark);
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    }
    if (first < 0)
        return false;
    const QStringView head = QStringView(sense).left(first);
    return !head.contains(u'：') && !head.contains(u':');
}

QStringList ExampleSenses(const QString &word, const QString &explanation)
{
    static const QRegularExpression oldUsage(
        QStringLiteral("古称|旧称|古代|古时|古指|旧指|旧时|古谓|旧谓|古同|古义|《"));
    QStringList today, old;
    // Cleaning comes before splitting so that the filters see the mended separators and quotes.
    for (const QString &sense : WordSenses(CleanExplanation(explanation))) {
        if (IsReferenceSense(sense) || HasSourceDebris(sense) || RunsExamplesOn(word, sense))
            continue;
        (sense.contains(oldUsage) ? old : today) << sense;
    }
    // Old-usage senses keep their relative order and follow all the others; a 《 anywhere in a
    // sense is enough to put it among them.
    return today + old;
}

QString WordExplanationText(const QString &explanation)
{
    const QStringList senses = WordSenses(explanation);
    // A single sense is returned without a number; an explanation with no senses gives an empty
    // string from the join below.
    if (senses.size() == 1)
        return senses.first();
    QStringList lines;
    for (qsizetype i = 0; i < senses.size(); ++i)
        lines << QString::number(i + 1) + u'.' + senses.at(i);
    return lines.join(QStringLiteral("\r\n"));
}

namespace
{

QString KeepOnOneLine(QString text)
{
    // Each replacement swaps one UTF-16 unit for another in place, so the indices stay valid while
    // the loop rewrites the text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'【')
            text[i] = QChar(u'〔');
        else if (c == u'】')
            text[i] = QChar(u'〕');
        else if (c >= 0x2460 && c <= 0x2469) // ① … ⑩ → ⑴ … ⑽
            text[i] = QChar(char16_t(c - 0x2460 + 0x2474));
        else if (c >= 0x2488 && c <= 0x249B) // ⒈ … ⒛ → ⑴ … ⒇
            text[i] = QChar(char16_t(c - 0x2488 + 0x2474));
        else if (c == u'\r' || c == u'\n' || c == u'\t')
            text[i] = QChar(u' ');
    }
    return text;
}

} // namespace

QString InlineWordExplanation(const QStringList &senses, int maxSenses, int maxLength)
{
    QString text;
    const qsizetype count = std::min<qsizetype>(senses.size(), maxSenses);
    for (qsizetype i = 0; i < count; ++i) {
        const QString sense = KeepOnOneLine(senses.at(i));
        // The first sense is always taken, even if it alone exceeds maxLength; later senses are
        // dropped whole once they would pass it. The check does not count the ⑴ marker added next.
        if (i > 0 && text.size() + sense.size() > maxLength)
            break;
        // Markers appear only when count, the number of senses asked for, is above one, even if
        // fewer of them fit.
        if (count > 1)
            text += QChar(char16_t(0x2474 + i)); // ⑴ ⑵ …
        text += sense;
    }
    if (text.size() > maxLength) {
        // Cut after the last full stop that keeps some substance, else hard.
        const qsizetype stop = text.lastIndexOf(u'。', maxLength - 1);
        // A 。 is used only if it lies at or past a third of maxLength. For example, with maxLength
        // 30 the stop must be at index 10 or later; otherwise the text is cut to 30 characters and
        // … is added, giving 31.
        text = stop >= maxLength / 3 ? text.left(stop + 1) : text.left(maxLength) + u'…';
    }
    return text;
}

bool IsSurnameOnly(const QStringList &senses)
{
    // Up to two words may come before "surname", and every sense must match for the result to be
    // true.
    static const QRegularExpression surname(QStringLiteral("^(?:[A-Za-z-]+ ){0,2}surname\\b"));
    return !senses.isEmpty() && std::all_of(senses.cbegin(), senses.cend(), [](const QString &s) {
        return surname.match(s).hasMatch();
    });
}

bool IsEnglishReferenceOnly(const QStringList &senses)
{
    // Leading parenthesised notes are skipped before the pointer phrase, and up to three words may
    // come before "variant of".
    static const QRegularExpression pointer(QStringLiteral(
        "^(?:\\([^)]*\\)\\s*)*(?:(?:[A-Za-z-]+ ){0,3}variant of\\b|see\\b|also see\\b|used in\\b|"
        "also written\\b|also pr\\.|Taiwan pr\\.)"));
    return !senses.isEmpty() && std::all_of(senses.cbegin(), senses.cend(), [](const QString &s) {
        return pointer.match(s).hasMatch();
    });
}

QString EnglishGloss(const QStringList &senses)
{
    // "滬|沪[Hu4]": the traditional spelling, a bar, the simplified one and
    // the reading in brackets; "京[Jing1]" where both spellings agree.
    static const QRegularExpression reference(QStringLiteral(
        "(?:[^\\s|\\[\\]()（）,;]+\\|)?([^\\s|\\[\\]()（）,;]+)\\[([A-Za-z:1-5 ]+)\\]"));
    QStringList lines;
    for (const QString &sense : senses) {
        QString text;
        qsizetype last = 0;
        // The text between matches is copied as it stands. Each reference is rebuilt from its last
        // spelling and the converted reading, so "滬|沪[Hu4]" becomes "沪[Hù]"; a syllable that
        // MarkedFromNumbered rejects keeps its numbered form.
        for (auto it = reference.globalMatch(sense); it.hasNext();) {
            const auto match = it.next();
            QStringList marked;
            for (const QString &syllable : match.captured(2).split(u' ', Qt::SkipEmptyParts)) {
                const auto m = MarkedFromNumbered(syllable);
                marked << (m ? *m : syllable);
            }
            text += QStringView(sense).mid(last, match.capturedStart() - last);
            text += match.captured(1) + u'[' + marked.join(u' ') + u']';
            last = match.capturedEnd();
        }
        text += QStringView(sense).mid(last);
        lines << text.trimmed();
    }
    return lines.join(QStringLiteral("; "));
}

QString CharacterEntryText(const QString &head, const QString &reading, const QStringList &senses,
                           const QList<EntryWord> &words)
{
    // Head, reading and numbered senses are separated by single spaces; each word follows directly
    // in 【】 with an explanation that InlineWordExplanation has already cleared of 【 and 】.
    QString text = head + u' ' + reading + u' ' + NumberedSenses(senses);
    for (const EntryWord &word : words)
        text += u'【' + word.word + u'】' + word.explanation;
    return text;
}
