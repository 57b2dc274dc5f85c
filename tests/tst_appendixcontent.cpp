// The nine appendix pages (fulu/*.htm) the appendix view shows: each one is
// well-formed XML in UTF-8, carries its Chinese title, loads nothing from
// outside, and holds its whole list. The folder is TESLIVO_FULU_DIR, else
// fulu/ beside the test executable.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace
{

// The nine pages and their titles, in the order of the appendix.
const QList<QPair<QString, QString>> &PageTitles()
{
    // Built once on first call; page_data walks it for its rows, and page() takes its file names
    // as the only allowed link targets.
    static const QList<QPair<QString, QString>> pages = {
        {QStringLiteral("hypy.htm"), QStringLiteral("汉语拼音方案")},
        {QStringLiteral("jieqi.htm"), QStringLiteral("二十四节气表")},
        {QStringLiteral("lsndb.htm"), QStringLiteral("中国历史简表")},
        {QStringLiteral("gzcx.htm"), QStringLiteral("干支次序表")},
        {QStringLiteral("yszqb.htm"), QStringLiteral("元素周期表")},
        {QStringLiteral("danwei.htm"), QStringLiteral("常用计量单位")},
        {QStringLiteral("huobi.htm"), QStringLiteral("世界货币名称")},
        {QStringLiteral("jieri.htm"), QStringLiteral("中外节日简表")},
        {QStringLiteral("ssmz.htm"), QStringLiteral("少数民族简表")},
    };
    return pages;
}

// A table of a page: the h2 heading it stands under (empty before the first
// one) and its rows of cell texts. A cell's lines are the parts its <br/>
// separates, each with its white space simplified.
struct Table {
    // Simplified text of the last h2 closed before the table opened, so a table keeps the heading
    // above it even if more headings follow; empty for tables before the first h2.
    QString section;
    // One list per tr, in order; cells are added as each td or th closes, so a row with no cells
    // stays an empty list.
    QList<QStringList> rows;
};

// Everything the tests ask of one page, gathered by ReadPage in one pass and cached by LoadedPage.
struct Page {
    // On an XML error the other fields still hold whatever was read before it.
    QString error; // empty when the file reads as UTF-8 and parses as XML
    QString title;
    QString heading; // the h1
    // Set when any meta element has a charset attribute equal to utf-8, ignoring case; other ways
    // of declaring the encoding do not count.
    bool utf8Meta = false;
    // Stored lowercased, so the case of tags in the file does not matter.
    QStringList elements; // the name of every element, in order
    QStringList links;    // every href
    // Entries read attribute=value for attributes and "style sheet loads: ..." for style text, so
    // a failure message shows what was found.
    QStringList outside;  // what would load something: src=, url(, @import
    QStringList sections; // the h2 headings
    // Line breaks become spaces but other white space is kept as written, so searches in it must
    // match the file's spacing.
    QString text;         // all the text of the body
    QList<Table> tables;
};

// A non-empty TESLIVO_FULU_DIR wins; an empty or unset one falls back to the fulu folder beside
// the executable. It is read again on every call.
QString FuluDirectory()
{
    const QByteArray fromEnvironment = qgetenv("TESLIVO_FULU_DIR");
    if (!fromEnvironment.isEmpty())
        return QFile::decodeName(fromEnvironment);
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fulu");
}

// Lines of a cell's raw text: '\n' stands for <br/>.
QString CellText(const QString &raw)
{
    // Only <br/> produces '\n' here, since the reader turns line breaks in the file text into
    // spaces first. Empty lines are dropped, so "  b \n\n bo " gives "b\nbo" and repeated <br/>
    // collapse into one break.
    QStringList lines;
    for (const QString &line : raw.split(QLatin1Char('\n'))) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            lines << simple;
    }
    return lines.join(QLatin1Char('\n'));
}

// Reads one file from the folder and walks its XML tokens once, filling every field of Page; it
// checks well-formedness only, not the HTML vocabulary.
Page ReadPage(const QString &fileName)
{
    Page page;
    QFile file(QDir(FuluDirectory()).filePath(fileName));
    // A file that cannot be opened gives a page with only error set.
    if (!file.open(QIODevice::ReadOnly)) {
        page.error = QStringLiteral("cannot open %1").arg(file.fileName());
        return page;
    }
    const QByteArray bytes = file.readAll();
    // Decoding serves only to check that the bytes are valid UTF-8; the decoded text is discarded
    // and the XML reader works on the raw bytes.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(bytes);
    if (utf8.hasError()) {
        page.error = QStringLiteral("not valid UTF-8");
        return page;
    }
    Q_UNUSED(decoded);

    // QXmlStreamReader stops at the first error, after which atEnd() is true and the loop ends
    // with the fields read so far.
    QXmlStreamReader xml(bytes);
    // Stack of open element names; the text checks ask whether a name is anywhere in it, so text
    // inside elements nested in a title, h1, h2 or body still counts.
    QStringList open; // the elements open at the current token
    // h2 collects the heading being read; section keeps the last finished one and is what new
    // tables take.
    QString cell, title, heading, h2, section;
    // Only one cell is tracked at a time: a td opening inside another restarts cell.
    bool inCell = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Lowercased so tag names compare regardless of their case in the file.
            const QString name = xml.name().toString().toLower();
            open << name;
            page.elements << name;
            const QXmlStreamAttributes attributes = xml.attributes();
            for (const QXmlStreamAttribute &a : attributes) {
                const QString attribute = a.name().toString().toLower();
                const QString value = a.value().toString();
                if (attribute == QLatin1String("href"))
                    page.links << value;
                // Any src attribute counts, and so does any attribute whose value contains url(,
                // such as an inline style.
                if (attribute == QLatin1String("src") || value.contains(QLatin1String("url(")))
                    page.outside << QStringLiteral("%1=%2").arg(attribute, value);
            }
            if (name == QLatin1String("meta")
                && attributes.value(QLatin1String("charset")).compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0)
                page.utf8Meta = true;
            // Each h2 starts its text afresh, so headings do not run together.
            if (name == QLatin1String("h2"))
                h2.clear();
            // A table takes the section as it stands when the table opens.
            if (name == QLatin1String("table"))
                page.tables.append({section, {}});
            // A tr before any table is ignored; rows always go to the table opened last.
            if (name == QLatin1String("tr") && !page.tables.isEmpty())
                page.tables.last().rows.append(QStringList());
            if (name == QLatin1String("td") || name == QLatin1String("th")) {
                cell.clear();
                inCell = true;
            }
            // A <br/> outside a cell adds nothing.
            if (name == QLatin1String("br") && inCell)
                cell += QLatin1Char('\n');
            break;
        }
        case QXmlStreamReader::EndElement: {
            const QString name = xml.name().toString().toLower();
            // The finished cell goes to the last row of the last table; with no row yet it is
            // dropped, but the cell still ends.
            if ((name == QLatin1String("td") || name == QLatin1String("th")) && inCell) {
                if (!page.tables.isEmpty() && !page.tables.last().rows.isEmpty())
                    page.tables.last().rows.last() << CellText(cell);
                inCell = false;
            }
            // On close, the heading text becomes the section for the tables that follow and is
            // recorded in sections.
            if (name == QLatin1String("h2")) {
                section = h2.simplified();
                page.sections << section;
            }
            // Guarded pop; with well-formed XML each end matches a start, so the stack stays
            // balanced.
            if (!open.isEmpty())
                open.removeLast();
            break;
        }
        case QXmlStreamReader::Characters: {
            QString text = xml.text().toString();
            // Turning '\n' and '\r' into spaces leaves <br/> as the only source of line breaks in
            // cells.
            text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
            // Style text is flagged when it would pull something in through url( or @import.
            if (open.contains(QLatin1String("style"))
                && (text.contains(QLatin1String("url(")) || text.contains(QLatin1String("@import"))))
                page.outside << QStringLiteral("style sheet loads: %1").arg(text.simplified());
            if (open.contains(QLatin1String("title")))
                title += text;
            if (open.contains(QLatin1String("h1")))
                heading += text;
            if (open.contains(QLatin1String("h2")))
                h2 += text;
            if (inCell)
                cell += text;
            if (open.contains(QLatin1String("body")))
                page.text += text;
            break;
        }
        default:
            break;
        }
    }
    // The error keeps its position so a failing page points at the line and column.
    if (xml.hasError())
        page.error = QStringLiteral("line %1, column %2: %3")
                         .arg(xml.lineNumber())
                         .arg(xml.columnNumber())
                         .arg(xml.errorString());
    // Title and heading are simplified, so spacing and line breaks inside them do not affect the
    // comparisons.
    page.title = title.simplified();
    page.heading = heading.simplified();
    return page;
}

const Page &LoadedPage(const QString &fileName)
{
    // Each file is parsed once per run and shared, error included, by every test and data row that
    // asks for it.
    static QHash<QString, Page> pages;
    auto it = pages.find(fileName);
    if (it == pages.end())
        it = pages.insert(fileName, ReadPage(fileName));
    return it.value();
}

// The tables of a page under headings that contain the given text.
QList<Table> TablesUnder(const Page &page, const QString &section)
{
    // Matches on a substring of the section, so any heading that merely contains the text counts;
    // results keep page order.
    QList<Table> found;
    for (const Table &table : page.tables)
        if (table.section.contains(section))
            found << table;
    return found;
}

// Every row of every table of a page.
QList<QStringList> AllRows(const Page &page)
{
    // Flattens all tables and drops their sections, so tests on these rows do not depend on how
    // the page splits its tables.
    QList<QStringList> rows;
    for (const Table &table : page.tables)
        rows << table.rows;
    return rows;
}

QString FirstLine(const QString &cellText)
{
    // The part before the first '\n', or the whole text when there is none: "b\nbo" gives "b".
    return cellText.section(QLatin1Char('\n'), 0, 0);
}

// The 60 names of the sexagenary cycle, generated from the stems and branches.
QStringList SexagenaryCycle()
{
    const QString stems = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
    const QString branches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
    QStringList names;
    // Stem index i % 10, branch index i % 12: i = 12 pairs stem 2 with branch 0, and i = 59 pairs
    // stem 9 with branch 11. Since 60 is the least common multiple of 10 and 12, no pair repeats
    // before the list ends.
    for (int i = 0; i < 60; ++i)
        names << QString(stems.at(i % 10)) + branches.at(i % 12);
    return names;
}

// One element's symbol, Chinese name and reading as UTF-16 literals; Elements holds atomic number
// z at index z - 1.
struct Element {
    const char16_t *symbol;
    const char16_t *name;
    const char16_t *reading;
};

// Symbols, Chinese names and the readings of the names, by atomic number.
const Element Elements[118] = {
    {u"H", u"氢", u"qīng"},   {u"He", u"氦", u"hài"},   {u"Li", u"锂", u"lǐ"},     {u"Be", u"铍", u"pí"},
    {u"B", u"硼", u"péng"},   {u"C", u"碳", u"tàn"},    {u"N", u"氮", u"dàn"},     {u"O", u"氧", u"yǎng"},
    {u"F", u"氟", u"fú"},     {u"Ne", u"氖", u"nǎi"},   {u"Na", u"钠", u"nà"},     {u"Mg", u"镁", u"měi"},
    {u"Al", u"铝", u"lǚ"},    {u"Si", u"硅", u"guī"},   {u"P", u"磷", u"lín"},     {u"S", u"硫", u"liú"},
    {u"Cl", u"氯", u"lǜ"},    {u"Ar", u"氩", u"yà"},    {u"K", u"钾", u"jiǎ"},     {u"Ca", u"钙", u"gài"},
    {u"Sc", u"钪", u"kàng"},  {u"Ti", u"钛", u"tài"},   {u"V", u"钒", u"fán"},     {u"Cr", u"铬", u"gè"},
    {u"Mn", u"锰", u"měng"},  {u"Fe", u"铁", u"tiě"},   {u"Co", u"钴", u"gǔ"},     {u"Ni", u"镍", u"niè"},
    {u"Cu", u"铜", u"tóng"},  {u"Zn", u"锌", u"xīn"},   {u"Ga", u"镓", u"jiā"},    {u"Ge", u"锗", u"zhě"},
    {u"As", u"砷", u"shēn"},  {u"Se", u"硒", u"xī"},    {u"Br", u"溴", u"xiù"},    {u"Kr", u"氪", u"kè"},
    {u"Rb", u"铷", u"rú"},    {u"Sr", u"锶", u"sī"},    {u"Y", u"钇", u"yǐ"},      {u"Zr", u"锆", u"gào"},
    {u"Nb", u"铌", u"ní"},    {u"Mo", u"钼", u"mù"},    {u"Tc", u"锝", u"dé"},     {u"Ru", u"钌", u"liǎo"},
    {u"Rh", u"铑", u"lǎo"},   {u"Pd", u"钯", u"bǎ"},    {u"Ag", u"银", u"yín"},    {u"Cd", u"镉", u"gé"},
    {u"In", u"铟", u"yīn"},   {u"Sn", u"锡", u"xī"},    {u"Sb", u"锑", u"tī"},     {u"Te", u"碲", u"dì"},
    {u"I", u"碘", u"diǎn"},   {u"Xe", u"氙", u"xiān"},  {u"Cs", u"铯", u"sè"},     {u"Ba", u"钡", u"bèi"},
    {u"La", u"镧", u"lán"},   {u"Ce", u"铈", u"shì"},   {u"Pr", u"镨", u"pǔ"},     {u"Nd", u"钕", u"nǚ"},
    {u"Pm", u"钷", u"pǒ"},    {u"Sm", u"钐", u"shān"},  {u"Eu", u"铕", u"yǒu"},    {u"Gd", u"钆", u"gá"},
    {u"Tb", u"铽", u"tè"},    {u"Dy", u"镝", u"dī"},    {u"Ho", u"钬", u"huǒ"},    {u"Er", u"铒", u"ěr"},
    {u"Tm", u"铥", u"diū"},   {u"Yb", u"镱", u"yì"},    {u"Lu", u"镥", u"lǔ"},     {u"Hf", u"铪", u"hā"},
    {u"Ta", u"钽", u"tǎn"},   {u"W", u"钨", u"wū"},     {u"Re", u"铼", u"lái"},    {u"Os", u"锇", u"é"},
    {u"Ir", u"铱", u"yī"},    {u"Pt", u"铂", u"bó"},    {u"Au", u"金", u"jīn"},    {u"Hg", u"汞", u"gǒng"},
    {u"Tl", u"铊", u"tā"},    {u"Pb", u"铅", u"qiān"},  {u"Bi", u"铋", u"bì"},     {u"Po", u"钋", u"pō"},
    {u"At", u"砹", u"ài"},    {u"Rn", u"氡", u"dōng"},  {u"Fr", u"钫", u"fāng"},   {u"Ra", u"镭", u"léi"},
    {u"Ac", u"锕", u"ā"},     {u"Th", u"钍", u"tǔ"},    {u"Pa", u"镤", u"pú"},     {u"U", u"铀", u"yóu"},
    {u"Np", u"镎", u"ná"},    {u"Pu", u"钚", u"bù"},    {u"Am", u"镅", u"méi"},    {u"Cm", u"锔", u"jú"},
    {u"Bk", u"锫", u"péi"},   {u"Cf", u"锎", u"kāi"},   {u"Es", u"锿", u"āi"},     {u"Fm", u"镄", u"fèi"},
    {u"Md", u"钔", u"mén"},   {u"No", u"锘", u"nuò"},   {u"Lr", u"铹", u"láo"},    {u"Rf", u"𬬻", u"lú"},
    {u"Db", u"𬭊", u"dù"},    {u"Sg", u"𬭳", u"xǐ"},    {u"Bh", u"𬭛", u"bō"},     {u"Hs", u"𬭶", u"hēi"},
    {u"Mt", u"鿏", u"mài"},   {u"Ds", u"𫟼", u"dá"},    {u"Rg", u"𬬭", u"lún"},    {u"Cn", u"鿔", u"gē"},
    {u"Nh", u"鿭", u"nǐ"},    {u"Fl", u"𫓧", u"fū"},    {u"Mc", u"镆", u"mò"},     {u"Lv", u"𫟷", u"lì"},
    {u"Ts", u"鿬", u"tián"},  {u"Og", u"鿫", u"ào"},
};

// The 55 minority nationalities in the order of GB/T 3304.
const char16_t *const Nationalities[55] = {
    u"蒙古族", u"回族",     u"藏族",     u"维吾尔族", u"苗族",     u"彝族",       u"壮族",
    u"布依族", u"朝鲜族",   u"满族",     u"侗族",     u"瑶族",     u"白族",       u"土家族",
    u"哈尼族", u"哈萨克族", u"傣族",     u"黎族",     u"傈僳族",   u"佤族",       u"畲族",
    u"高山族", u"拉祜族",   u"水族",     u"东乡族",   u"纳西族",   u"景颇族",     u"柯尔克孜族",
    u"土族",   u"达斡尔族", u"仫佬族",   u"羌族",     u"布朗族",   u"撒拉族",     u"毛南族",
    u"仡佬族", u"锡伯族",   u"阿昌族",   u"普米族",   u"塔吉克族", u"怒族",       u"乌孜别克族",
    u"俄罗斯族", u"鄂温克族", u"德昂族", u"保安族",   u"裕固族",   u"京族",       u"塔塔尔族",
    u"独龙族", u"鄂伦春族", u"赫哲族",   u"门巴族",   u"珞巴族",   u"基诺族",
};

} // namespace

class TestAppendixContent : public QObject
{
    Q_OBJECT
private slots:
    // Fails before any test runs when the folder is missing, naming the folder that was looked
    // for.
    void initTestCase()
    {
        QVERIFY2(QDir(FuluDirectory()).exists(),
                 qPrintable(QStringLiteral("no appendix folder %1 (set TESLIVO_FULU_DIR)").arg(FuluDirectory())));
    }

    // Every page: well formed, UTF-8, its title and heading, nothing from outside.
    void page_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        // One row per page, named after its file.
        for (const auto &[file, title] : PageTitles())
            QTest::newRow(qPrintable(file)) << file << title;
    }
    void page()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        const Page &p = LoadedPage(file);
        // The parse error comes first, since the later checks mean nothing on a page that did not
        // read.
        QVERIFY2(p.error.isEmpty(), qPrintable(file + QStringLiteral(": ") + p.error));
        QVERIFY2(p.utf8Meta, "no <meta charset=\"utf-8\"/>");
        QVERIFY(!p.title.isEmpty());
        QCOMPARE(p.title, title);
        // The h1 must carry the same title as the title element.
        QCOMPARE(p.heading, title);
        QVERIFY(!p.tables.isEmpty());
        // Element names are stored lowercased, so these lowercase names catch any spelling of the
        // tags.
        for (const char *tag : {"img", "script", "link", "object", "embed", "iframe", "frame", "audio", "video"})
            QVERIFY2(!p.elements.contains(QLatin1String(tag)), tag);
        QVERIFY2(p.outside.isEmpty(), qPrintable(p.outside.join(QLatin1Char(' '))));
        // Links go only to the other pages (or within the page).
        QStringList files;
        for (const auto &entry : PageTitles())
            files << entry.first;
        for (const QString &link : p.links) {
            if (link.startsWith(QLatin1Char('#')))
                continue;
            // The part before any '#' must equal one of the nine file names exactly, so a link
            // with a folder, a scheme or a different case fails.
            QVERIFY2(files.contains(link.section(QLatin1Char('#'), 0, 0)), qPrintable(link));
        }
    }

    // 汉语拼音方案: the 26 letters with the names the scheme gives them.
    void alphabet_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("name");
        // Names in alphabet order, index 0 for A.
        const QStringList names = {
            QStringLiteral("ㄚ"),   QStringLiteral("ㄅㄝ"),   QStringLiteral("ㄘㄝ"), QStringLiteral("ㄉㄝ"),
            QStringLiteral("ㄜ"),   QStringLiteral("ㄝㄈ"),   QStringLiteral("ㄍㄝ"), QStringLiteral("ㄏㄚ"),
            QStringLiteral("ㄧ"),   QStringLiteral("ㄐㄧㄝ"), QStringLiteral("ㄎㄝ"), QStringLiteral("ㄝㄌ"),
            QStringLiteral("ㄝㄇ"), QStringLiteral("ㄋㄝ"),   QStringLiteral("ㄛ"),   QStringLiteral("ㄆㄝ"),
            QStringLiteral("ㄑㄧㄡ"), QStringLiteral("ㄚㄦ"), QStringLiteral("ㄝㄙ"), QStringLiteral("ㄊㄝ"),
            QStringLiteral("ㄨ"),   QStringLiteral("ㄪㄝ"),   QStringLiteral("ㄨㄚ"), QStringLiteral("ㄒㄧ"),
            QStringLiteral("ㄧㄚ"), QStringLiteral("ㄗㄝ"),
        };
        for (int i = 0; i < 26; ++i) {
            // Upper and lower case as the table writes them, e.g. i = 2 gives "Cc".
            const QString letter = QString(QChar(u'A' + i)) + QChar(u'a' + i);
            QTest::newRow(qPrintable(letter)) << letter << names.at(i);
        }
    }
    void alphabet()
    {
        QFETCH(QString, letter);
        QFETCH(QString, name);
        // Exactly one table may stand under a heading containing this text.
        const QList<Table> tables = TablesUnder(LoadedPage(QStringLiteral("hypy.htm")), QStringLiteral("字母表"));
        QCOMPARE(tables.size(), 1);
        // A row of letters is followed by the row of their names.
        const QList<QStringList> &rows = tables.first().rows;
        QString found;
        // Each row is tried against the row below it; the name is the first line of the cell in
        // the same column, below the letter. If the letter is found more than once the last match
        // wins; if never, found stays empty and the comparison fails.
        for (int r = 0; r + 1 < rows.size(); ++r) {
            const int column = rows.at(r).indexOf(letter);
            if (column >= 0 && column < rows.at(r + 1).size())
                found = FirstLine(rows.at(r + 1).at(column));
        }
        QCOMPARE(found, name);
    }
    void letterOrder()
    {
        const QList<Table> tables = TablesUnder(LoadedPage(QStringLiteral("hypy.htm")), QStringLiteral("字母表"));
        QCOMPARE(tables.size(), 1);
        QStringList letters;
        // A cell counts only if it is exactly one capital followed by one small letter.
        static const QRegularExpression pair(QStringLiteral("^[A-Z][a-z]$"));
        for (const QStringList &row : tables.first().rows)
            for (const QString &cell : row)
                if (pair.match(cell).hasMatch())
                    letters << cell;
        QStringList expected;
        for (int i = 0; i < 26; ++i)
            expected << QString(QChar(u'A' + i)) + QChar(u'a' + i);
        // Equality also rules out repeated or missing letters, not only a wrong order.
        QCOMPARE(letters, expected);
    }

    // 汉语拼音方案: the 21 initials of the table, in its order.
    void initials()
    {
        const QList<Table> tables = TablesUnder(LoadedPage(QStringLiteral("hypy.htm")), QStringLiteral("声母表"));
        QCOMPARE(tables.size(), 1);
        QStringList initials;
        // Every non-empty cell counts, so the table must hold nothing but initials, each as the
        // first line of its cell.
        for (const QStringList &row : tables.first().rows)
            for (const QString &cell : row)
                if (!cell.isEmpty())
                    initials << FirstLine(cell);
        const QStringList expected = QStringLiteral("b p m f d t n l g k h j q x zh ch sh r z c s").split(QLatin1Char(' '));
        // Guards the expected list against a slip in the string above.
        QCOMPARE(expected.size(), 21);
        QCOMPARE(initials, expected);
    }

    // 汉语拼音方案: the finals table holds the 35 finals of the scheme.
    void finals()
    {
        const QList<Table> tables = TablesUnder(LoadedPage(QStringLiteral("hypy.htm")), QStringLiteral("韵母表"));
        QCOMPARE(tables.size(), 1);
        QStringList finals;
        // Only the first word of a cell's first line is kept, so more text after a space on that
        // line is allowed.
        for (const QStringList &row : tables.first().rows)
            for (const QString &cell : row)
                if (!cell.isEmpty())
                    finals << FirstLine(cell).section(QLatin1Char(' '), 0, 0);
        const QStringList expected =
            QStringLiteral("i u ü a ia ua o uo e ie üe ai uai ei uei ao iao ou iou an ian uan üan "
                           "en in uen ün ang iang uang eng ing ueng ong iong")
                .split(QLatin1Char(' '));
        QCOMPARE(expected.size(), 35);
        QCOMPARE(finals, expected);
    }

    // 汉语拼音方案: the four tone marks in order, and the apostrophe section.
    void tones()
    {
        const Page &page = LoadedPage(QStringLiteral("hypy.htm"));
        const QList<Table> tables = TablesUnder(page, QStringLiteral("声调符号"));
        QCOMPARE(tables.size(), 1);
        QStringList cells;
        // All cells of the table, in row order.
        for (const QStringList &row : tables.first().rows)
            cells << row;
        const QStringList marks = {QStringLiteral("ˉ"), QStringLiteral("ˊ"), QStringLiteral("ˇ"), QStringLiteral("ˋ")};
        // Each mark is searched from just after the previous one, so they must appear in this
        // order, though other cells may stand between them.
        int from = 0;
        for (const QString &mark : marks) {
            const int at = cells.indexOf(mark, from);
            QVERIFY2(at >= 0, qPrintable(mark));
            from = at + 1;
        }
        // Each example must be a whole cell, not part of one.
        for (const QString &example :
             {QStringLiteral("妈 mā"), QStringLiteral("麻 má"), QStringLiteral("马 mǎ"), QStringLiteral("骂 mà")})
            QVERIFY2(cells.contains(example), qPrintable(example));
        bool apostrophe = false;
        // Any section containing the text counts.
        for (const QString &section : page.sections)
            apostrophe = apostrophe || section.contains(QStringLiteral("隔音符号"));
        QVERIFY(apostrophe);
        // Matched against the raw body text, so the example must appear with exactly this spacing.
        QVERIFY(page.text.contains(QStringLiteral("pi'ao（皮袄")));
    }

    // 二十四节气表: every term, in order from 立春 to 大寒.
    void solarTerms()
    {
        const QStringList expected = QStringLiteral("立春 雨水 惊蛰 春分 清明 谷雨 立夏 小满 芒种 夏至 小暑 大暑 "
                                                    "立秋 处暑 白露 秋分 寒露 霜降 立冬 小雪 大雪 冬至 小寒 大寒")
                                         .split(QLatin1Char(' '));
        QCOMPARE(expected.size(), 24);
        // Cells are matched exactly against the set; found keeps table order, so a term repeated,
        // missing or out of place fails.
        const QSet<QString> names(expected.cbegin(), expected.cend());
        QStringList found;
        for (const QStringList &row : AllRows(LoadedPage(QStringLiteral("jieqi.htm"))))
            for (const QString &cell : row)
                if (names.contains(cell))
                    found << cell;
        QCOMPARE(found, expected);
    }

    // 中国历史简表: the dynasties and periods in order, from 夏 to 中华人民共和国.
    void dynastyOrder()
    {
        const QStringList expected =
            QStringLiteral("夏 商 西周 东周 春秋 战国 秦 西汉 东汉 魏 蜀 吴 西晋 东晋 十六国 宋 齐 梁 陈 "
                           "北魏 东魏 北齐 西魏 北周 隋 唐 后梁 后唐 后晋 后汉 后周 十国 北宋 南宋 "
                           "辽 西夏 金 元 明 清 中华民国 中华人民共和国")
                .split(QLatin1Char(' '));
        QStringList firstCells;
        // First cell of every row with at least two cells; rows of a single cell are skipped.
        for (const QStringList &row : AllRows(LoadedPage(QStringLiteral("lsndb.htm"))))
            if (row.size() >= 2)
                firstCells << row.first();
        // mid(1) drops the first such row, the header, before comparing.
        QCOMPARE(firstCells.mid(1), expected); // after the header row
    }
    void dynasties_data()
    {
        QTest::addColumn<QString>("dynasty");
        QTest::addColumn<QString>("years");
        QTest::addColumn<QString>("capital");
        // Years must match their cell exactly; the capital only has to be contained in its cell.
        const char16_t *const facts[][3] = {
            {u"夏", u"约前2070—前1600", u"阳城"},
            {u"商", u"前1600—前1046", u"亳"},
            {u"西周", u"前1046—前771", u"镐京"},
            {u"东周", u"前770—前256", u"洛邑"},
            {u"秦", u"前221—前206", u"咸阳"},
            {u"西汉", u"前206—公元25", u"长安"},
            {u"东汉", u"25—220", u"洛阳"},
            {u"西晋", u"265—317", u"洛阳"},
            {u"东晋", u"317—420", u"建康"},
            {u"隋", u"581—618", u"大兴"},
            {u"唐", u"618—907", u"长安"},
            {u"北宋", u"960—1127", u"开封"},
            {u"南宋", u"1127—1279", u"临安"},
            {u"元", u"1206—1368", u"大都"},
            {u"明", u"1368—1644", u"北京"},
            {u"清", u"1644—1911", u"北京"},
            {u"中华民国", u"1912—1949", u"南京"},
            {u"中华人民共和国", u"1949年10月1日成立", u"北京"},
        };
        for (const auto &fact : facts)
            QTest::newRow(qPrintable(QString::fromUtf16(fact[0])))
                << QString::fromUtf16(fact[0]) << QString::fromUtf16(fact[1]) << QString::fromUtf16(fact[2]);
    }
    void dynasties()
    {
        QFETCH(QString, dynasty);
        QFETCH(QString, years);
        QFETCH(QString, capital);
        bool found = false;
        // Every row of at least three cells with this dynasty first must match, and at least one
        // such row must exist.
        for (const QStringList &row : AllRows(LoadedPage(QStringLiteral("lsndb.htm"))))
            if (row.size() >= 3 && row.at(0) == dynasty) {
                QCOMPARE(row.at(1), years);
                QVERIFY2(row.at(2).contains(capital), qPrintable(row.at(2)));
                found = true;
            }
        QVERIFY(found);
    }

    // 干支次序表: the stems and branches, and the 60 pairs numbered 1 to 60.
    void stemsAndBranches()
    {
        const Page &page = LoadedPage(QStringLiteral("gzcx.htm"));
        const QList<QPair<QString, QString>> lists = {
            {QStringLiteral("天干"), QStringLiteral("甲乙丙丁戊己庚辛壬癸")},
            {QStringLiteral("地支"), QStringLiteral("子丑寅卯辰巳午未申酉戌亥")},
        };
        for (const auto &[section, characters] : lists) {
            const QList<Table> tables = TablesUnder(page, section);
            QVERIFY2(!tables.isEmpty(), qPrintable(section));
            QString found;
            // Only the first table under each heading and only its first row; value(0) gives an
            // empty row when there is none, so found stays empty and the comparison fails.
            for (const QString &cell : tables.first().rows.value(0))
                found += FirstLine(cell);
            QCOMPARE(found, characters);
        }
    }
    void sexagenaryCycle()
    {
        // The generated list is checked first so the page cannot pass by agreeing with a wrong
        // list.
        const QStringList names = SexagenaryCycle();
        QCOMPARE(names.first(), QStringLiteral("甲子"));
        QCOMPARE(names.last(), QStringLiteral("癸亥"));
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 60);
        const QList<Table> tables = TablesUnder(LoadedPage(QStringLiteral("gzcx.htm")), QStringLiteral("六十甲子"));
        QCOMPARE(tables.size(), 1);
        // Cells go in pairs: the number, then its name.
        QHash<int, QString> byNumber;
        // Any cell that reads as an integer is taken as a number and the cell to its right as its
        // name; a number in the last cell of a row has no partner and is skipped.
        for (const QStringList &row : tables.first().rows)
            for (int c = 0; c + 1 < row.size(); ++c) {
                bool isNumber = false;
                const int n = row.at(c).toInt(&isNumber);
                if (isNumber) {
                    // A number seen twice fails.
                    QVERIFY2(!byNumber.contains(n), qPrintable(QString::number(n)));
                    byNumber.insert(n, row.at(c + 1));
                }
            }
        // All of 1 to 60 must be present, each with the generated name at index n - 1.
        QCOMPARE(byNumber.size(), 60);
        for (int n = 1; n <= 60; ++n)
            QCOMPARE(byNumber.value(n), names.at(n - 1));
    }

    // 元素周期表: each element in the periodic grid and in the list.
    void elements_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reading");
        // Rows are named by number and symbol, e.g. "6 C".
        for (int z = 1; z <= 118; ++z) {
            const Element &e = Elements[z - 1];
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(z).arg(QString::fromUtf16(e.symbol))))
                << z << QString::fromUtf16(e.symbol) << QString::fromUtf16(e.name) << QString::fromUtf16(e.reading);
        }
    }
    void elements()
    {
        QFETCH(int, number);
        QFETCH(QString, symbol);
        QFETCH(QString, name);
        QFETCH(QString, reading);
        const Page &page = LoadedPage(QStringLiteral("yszqb.htm"));
        // Grid cells hold number, symbol, name and reading separated by <br/>, so after CellText
        // the cell for z = 6 must read "6\nC\n" followed by its name and reading lines.
        const QString expectedCell = QStringList{QString::number(number), symbol, name, reading}.join(QLatin1Char('\n'));
        int inGrid = 0; // the grid stands before the first h2
        for (const Table &table : page.tables)
            if (table.section.isEmpty())
                for (const QStringList &row : table.rows)
                    inGrid += int(row.count(expectedCell));
        QCOMPARE(inGrid, 1);
        const QList<Table> lists = TablesUnder(page, QStringLiteral("元素名称表"));
        QCOMPARE(lists.size(), 1);
        int inList = 0;
        // In the list the four fields stand in consecutive cells starting at any column; exactly
        // one such group may begin with the number.
        for (const QStringList &row : lists.first().rows)
            for (int c = 0; c + 3 < row.size(); ++c)
                if (row.at(c) == QString::number(number)) {
                    QCOMPARE(row.at(c + 1), symbol);
                    QCOMPARE(row.at(c + 2), name);
                    QCOMPARE(row.at(c + 3), reading);
                    ++inList;
                }
        QCOMPARE(inList, 1);
    }
    void elementCount()
    {
        const Page &page = LoadedPage(QStringLiteral("yszqb.htm"));
        // A grid cell is one starting with a number line and then a symbol of one capital and at
        // most one small letter.
        static const QRegularExpression elementCell(QStringLiteral("^\\d+\\n[A-Z][a-z]?\\n"));
        int cells = 0;
        for (const Table &table : page.tables)
            if (table.section.isEmpty())
                for (const QStringList &row : table.rows)
                    for (const QString &cell : row)
                        cells += int(elementCell.match(cell).hasMatch());
        QCOMPARE(cells, 118);
        const QList<Table> lists = TablesUnder(page, QStringLiteral("元素名称表"));
        QCOMPARE(lists.size(), 1);
        QList<int> numbers;
        for (const QStringList &row : lists.first().rows)
            for (int c = 0; c < row.size(); c += 4) {
                bool isNumber = false;
                const int n = row.at(c).toInt(&isNumber);
                if (isNumber)
                    numbers << n;
            }
        // Sorted, the numbers must be exactly 1 to 118, which rules out gaps and duplicates.
        std::sort(numbers.begin(), numbers.end());
        QCOMPARE(numbers.size(), 118);
        for (int z = 1; z <= 118; ++z)
            QCOMPARE(numbers.at(z - 1), z);
    }

    // 常用计量单位: the SI base units, a few derived ones and the 市制 conversions.
    void units_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("rest");
        // Adds a data row named by all its pieces joined with spaces.
        const auto row = [](const char16_t *first, std::initializer_list<const char16_t *> rest) {
            QStringList list;
            for (const char16_t *r : rest)
                list << QString::fromUtf16(r);
            QTest::newRow(qPrintable(QString::fromUtf16(first) + QLatin1Char(' ') + list.join(QLatin1Char(' '))))
                << QString::fromUtf16(first) << list;
        };
        row(u"长度", {u"米", u"m"});
        row(u"质量", {u"千克", u"kg"});
        row(u"时间", {u"秒", u"s"});
        row(u"电流", {u"安[培]", u"A"});
        row(u"热力学温度", {u"开[尔文]", u"K"});
        row(u"物质的量", {u"摩[尔]", u"mol"});
        row(u"发光强度", {u"坎[德拉]", u"cd"});
        row(u"力", {u"牛[顿]", u"N"});
        row(u"频率", {u"赫[兹]", u"Hz"});
        row(u"压力，压强，应力", {u"帕[斯卡]", u"Pa"});
        row(u"能[量]，功，热量", {u"焦[耳]", u"J"});
        row(u"电阻", {u"欧[姆]", u"Ω"});
        row(u"1 市里", {u"500 米"});
        row(u"1 市尺", {u"1/3 米"});
        row(u"1 亩", {u"60 平方市丈", u"666.7 平方米"});
        row(u"1 公顷", {u"15 亩"});
        row(u"1 市斤", {u"10 市两", u"500 克"});
        row(u"1 市两", {u"50 克"});
        row(u"1 市担", {u"50 千克"});
        row(u"1 市升", {u"1 升"});
        row(u"1 千克（公斤）", {u"2 市斤"});
        row(u"1 英寸", {u"2.54 厘米"});
        row(u"1 磅", {u"0.453 592 37 千克"});
    }
    void units()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, rest);
        bool found = false;
        for (const QStringList &row : AllRows(LoadedPage(QStringLiteral("danwei.htm")))) {
            // Only rows whose first cell equals first exactly are tried.
            if (row.isEmpty() || row.first() != first)
                continue;
            // Each piece must be contained in some later cell of the same row, possibly the same
            // cell for several pieces; any one such row is enough.
            bool all = true;
            for (const QString &piece : rest) {
                bool has = false;
                for (int c = 1; c < row.size(); ++c)
                    has = has || row.at(c).contains(piece);
                all = all && has;
            }
            found = found || all;
        }
        QVERIFY(found);
    }
    void siBaseUnitsAreSeven()
    {
        const QList<Table> tables = TablesUnder(LoadedPage(QStringLiteral("danwei.htm")), QStringLiteral("基本单位"));
        QCOMPARE(tables.size(), 1);
        // One header row plus the seven base units.
        QCOMPARE(tables.first().rows.size(), 1 + 7);
    }

    // 世界货币名称: current ISO 4217 codes, recent changes included.
    void currencies_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("code");
        const char16_t *const pairs[][2] = {
            {u"中国", u"CNY"},       {u"中国香港", u"HKD"},   {u"中国澳门", u"MOP"},   {u"中国台湾", u"TWD"},
            {u"日本", u"JPY"},       {u"韩国", u"KRW"},       {u"朝鲜", u"KPW"},       {u"蒙古", u"MNT"},
            {u"越南", u"VND"},       {u"泰国", u"THB"},       {u"新加坡", u"SGD"},     {u"马来西亚", u"MYR"},
            {u"印度尼西亚", u"IDR"}, {u"菲律宾", u"PHP"},     {u"印度", u"INR"},       {u"巴基斯坦", u"PKR"},
            {u"沙特阿拉伯", u"SAR"}, {u"阿联酋", u"AED"},     {u"土耳其", u"TRY"},     {u"以色列", u"ILS"},
            {u"哈萨克斯坦", u"KZT"}, {u"英国", u"GBP"},       {u"德国", u"EUR"},       {u"法国", u"EUR"},
            {u"克罗地亚", u"EUR"},   {u"保加利亚", u"EUR"},   {u"瑞士", u"CHF"},       {u"俄罗斯", u"RUB"},
            {u"白俄罗斯", u"BYN"},   {u"波兰", u"PLN"},       {u"瑞典", u"SEK"},       {u"埃及", u"EGP"},
            {u"南非", u"ZAR"},       {u"尼日利亚", u"NGN"},   {u"塞拉利昂", u"SLE"},   {u"圣多美和普林西比", u"STN"},
            {u"毛里塔尼亚", u"MRU"}, {u"津巴布韦", u"ZWG"},   {u"喀麦隆", u"XAF"},     {u"塞内加尔", u"XOF"},
            {u"美国", u"USD"},       {u"加拿大", u"CAD"},     {u"墨西哥", u"MXN"},     {u"巴西", u"BRL"},
            {u"阿根廷", u"ARS"},     {u"委内瑞拉", u"VES"},   {u"古巴", u"CUP"},       {u"格林纳达", u"XCD"},
            {u"澳大利亚", u"AUD"},   {u"新西兰", u"NZD"},     {u"斐济", u"FJD"},
        };
        for (const auto &pair : pairs)
            QTest::newRow(qPrintable(QString::fromUtf16(pair[0])))
                << QString::fromUtf16(pair[0]) << QString::fromUtf16(pair[1]);
    }
    void currencies()
    {
        QFETCH(QString, region);
        QFETCH(QString, code);
        int found = 0;
        for (const QStringList &row : AllRows(LoadedPage(QStringLiteral("huobi.htm"))))
            if (row.size() == 3 && row.first() == region) {
                QVERIFY2(row.last().split(QStringLiteral("、")).contains(code), qPrintable(row.last()));
                ++found;
            }
        // The region must appear exactly once.
        QCOMPARE(found, 1);
    }
    void currencyCodes()
    {
        // One code of three capitals, or several joined by "、".
        static const QRegularExpression codes(QStringLiteral("^[A-Z]{3}(、[A-Z]{3})*$"));
        const QStringList withdrawn = QStringLiteral("HRK BGN SLL VEF STD MRO ZWL ZWD BYR LTL LVL EEK CUC ZMK GHC "
                                                     "TRL RUR SKK CYP MTL SIT DEM FRF ITL ESP")
                                          .split(QLatin1Char(' '));
        QSet<QString> regions;
        for (const QStringList &row : AllRows(LoadedPage(QStringLiteral("huobi.htm")))) {
            // The header row is recognised by its last cell and skipped, as are rows of any other
            // width.
            if (row.size() != 3 || row.last() == QStringLiteral("代码"))
                continue;
            // The failure message shows the whole row joined with '|'.
            QVERIFY2(codes.match(row.last()).hasMatch(), qPrintable(row.join(QLatin1Char('|'))));
            for (const QString &code : row.last().split(QStringLiteral("、")))
                QVERIFY2(!withdrawn.contains(code), qPrintable(row.join(QLatin1Char('|'))));
            // Each region may appear only once across all tables.
            QVERIFY2(!regions.contains(row.first()), qPrintable(row.first()));
            regions.insert(row.first());
        }
        // The 193 members of the United Nations and a few more regions.
        QVERIFY2(regions.size() >= 195, qPrintable(QString::number(regions.size())));
    }

    // 中外节日简表: festivals with their dates.
    void festivals_data()
    {
        QTest::addColumn<QString>("festival");
        QTest::addColumn<QString>("date");
        const char16_t *const pairs[][2] = {
            {u"春节", u"正月初一"},          {u"元宵节", u"正月十五"},       {u"龙抬头", u"二月初二"},
            {u"清明节", u"4月4—6日"},        {u"端午节", u"五月初五"},       {u"七夕节", u"七月初七"},
            {u"中元节", u"七月十五"},        {u"中秋节", u"八月十五"},       {u"重阳节", u"九月初九"},
            {u"腊八节", u"腊月初八"},        {u"除夕", u"腊月"},             {u"元旦", u"1月1日"},
            {u"劳动节", u"5月1日"},          {u"国庆节", u"10月1日"},        {u"植树节", u"3月12日"},
            {u"教师节", u"9月10日"},         {u"三八国际妇女节", u"3月8日"}, {u"世界地球日", u"4月22日"},
            {u"国际劳动节", u"5月1日"},      {u"六一国际儿童节", u"6月1日"}, {u"世界环境日", u"6月5日"},
            {u"世界卫生日", u"4月7日"},      {u"世界读书日", u"4月23日"},    {u"国际护士节", u"5月12日"},
            {u"联合国日", u"10月24日"},      {u"世界艾滋病日", u"12月1日"},  {u"圣诞节", u"12月25日"},
        };
        for (const auto &pair : pairs)
            QTest::newRow(qPrintable(QString::fromUtf16(pair[0])))
                << QString::fromUtf16(pair[0]) << QString::fromUtf16(pair[1]);
    }
    void festivals()
    {
        QFETCH(QString, festival);
        QFETCH(QString, date);
        bool found = false;
        for (const QStringList &row : AllRows(LoadedPage(QStringLiteral("jieri.htm")))) {
            // The first cell that is the festival, or the festival followed by a full-width
            // opening parenthesis, marks it.
            int at = -1;
            for (int c = 0; c < row.size() && at < 0; ++c)
                if (row.at(c) == festival || row.at(c).startsWith(festival + QStringLiteral("（")))
                    at = c;
            if (at < 0)
                continue;
            // The date must be contained in some other cell of that row; any one matching row is
            // enough.
            for (int c = 0; c < row.size(); ++c)
                found = found || (c != at && row.at(c).contains(date));
        }
        QVERIFY(found);
    }

    // 少数民族简表: all 55, numbered in order, each with where it lives.
    void nationalities_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("nationality");
        // Index i in Nationalities is number i + 1.
        for (int i = 0; i < 55; ++i)
            QTest::newRow(qPrintable(QString::fromUtf16(Nationalities[i])))
                << i + 1 << QString::fromUtf16(Nationalities[i]);
    }
    void nationalities()
    {
        QFETCH(int, number);
        QFETCH(QString, nationality);
        int found = 0;
        for (const QStringList &row : AllRows(LoadedPage(QStringLiteral("ssmz.htm"))))
            if (row.size() == 3 && row.at(1) == nationality) {
                QCOMPARE(row.at(0), QString::number(number));
                QVERIFY(!row.at(2).isEmpty());
                ++found;
            }
        // Exactly one row per nationality.
        QCOMPARE(found, 1);
    }
    void nationalityCount()
    {
        int rows = 0;
        for (const QStringList &row : AllRows(LoadedPage(QStringLiteral("ssmz.htm")))) {
            // The header row is recognised by its first cell; rows of other widths are skipped.
            if (row.size() != 3 || row.at(0) == QStringLiteral("序"))
                continue;
            // No row of the list may name 汉族.
            QVERIFY(row.at(1) != QStringLiteral("汉族"));
            ++rows;
        }
        // Together with the per-name test, this rules out rows beyond the 55.
        QCOMPARE(rows, 55);
    }
};

// No widgets are shown, so a GUI-less application object is enough.
QTEST_GUILESS_MAIN(TestAppendixContent)
#include "tst_appendixcontent.moc"
