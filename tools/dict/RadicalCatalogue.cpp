/*
 * Files a character's radical under one heading of the radical catalogue. CatalogueRadicals builds
 * the ordered heading list once from space-separated groups. Filed accepts a radical that is
 * itself a heading, decides 阝 by its radical number, and otherwise maps it through
 * AlternativeForms. CatalogueRadicalFor tries the radical as written and then the radical-stroke
 * character, and returns empty when neither is filed.
 */
#include "tools/dict/RadicalCatalogue.h"

#include <QHash>
#include <QSet>

const QStringList &CatalogueRadicals()
{
    // Built once on first use; the same list and order serve every caller and the lookup set in
    // Filed.
    static const QStringList radicals = [] {
        const char16_t *groups[] = {
            u"丶 一 丨 丿 乙",
            u"亠 冫 冖 讠 二 十 厂 匚 卜 刂 冂 八 人 亻 勹 儿 几 厶 又 廴 卩 阝（左） 阝（右） 凵 "
            u"刀 力",
            u"氵 忄 宀 丬 广 门 辶 工 土 士 艹 大 廾（下） 尢 寸 弋 扌 小 口 囗 巾 山 彳 彡 夕 夂 "
            u"犭 饣 彐 尸 己 弓 屮 女 "
            u"幺 子 纟 马 巛",
            u"灬 斗 文 方 火 心 户 礻 王 韦 木 犬 歹 车 戈 比 瓦 止 攴 日 曰 贝 见 父 牛 手 毛 气 "
            u"攵 片 斤 爪 月 欠 风 殳 "
            u"肀 毋（母） 水",
            u"穴 立 疒 衤 示 石 龙 业 目 田 罒 皿 钅 矢 禾 白 瓜 鸟 用 矛 疋 皮",
            u"衣 羊 米 耒 老 耳 臣 西 页 虍 虫 缶 舌 竹 臼 自 血 舟 羽 艮 糸",
            u"辛 言 麦 走 赤 豆 酉 辰 豕 卤 里 足 豸 谷 采 身 角",
            u"青 其 雨 齿 黾 金 隹 鱼",
            u"音 革 骨 食 鬼",
            u"鬥 髟",
            u"麻 鹿",
            u"黑 鼠 鼻",
        };
        QStringList list;
        // Groups are split only on spaces, so a qualified label such as 阝（左） stays one heading.
        for (const char16_t *group : groups)
            list << QString::fromUtf16(group).split(u' ', Qt::SkipEmptyParts);
        return list;
    }();
    return radicals;
}

namespace
{

// Forms that the catalogue files under another radical: traditional and
// variant shapes, and the catalogue's qualified labels.
const QHash<QString, QString> &AlternativeForms()
{
    static const QHash<QString, QString> forms = [] {
        const char16_t *pairs =
            u"車车 貝贝 見见 飠饣 門门 頁页 風风 韋韦 馬马 麥麦 鹵卤 鳥鸟 魚鱼 黽黾 齒齿 龍龙 "
            u"聿肀 氺水 爿丬 釒钅 牜牛 爫爪 耂老 覀西 玉王 母毋 長长";
        QHash<QString, QString> map;
        for (const QString &pair : QString::fromUtf16(pairs).split(u' ', Qt::SkipEmptyParts))
            map.insert(pair.left(1), pair.mid(1));
        // These two map a bare form to its qualified heading, because only the qualified labels
        // are in the catalogue; the second replaces nothing, since no pair begins with 毋.
        map.insert(QStringLiteral("廾"), QStringLiteral("廾（下）"));
        map.insert(QStringLiteral("毋"), QStringLiteral("毋（母）"));
        return map;
    }();
    return forms;
}

QString Filed(const QString &radical, int kangxiRadical)
{
    // Built once from the catalogue list for fast membership tests.
    static const QSet<QString> catalogue(CatalogueRadicals().cbegin(), CatalogueRadicals().cend());
    // 阝 is decided by the number alone: 170 gives the left heading, 163 the right, and any other
    // number leaves it unfiled.
    if (radical == u"阝") {
        if (kangxiRadical == 170)
            return QStringLiteral("阝（左）");
        if (kangxiRadical == 163)
            return QStringLiteral("阝（右）");
        return {};
    }
    if (catalogue.contains(radical))
        return radical;
    QString form = AlternativeForms().value(radical);
    // 母 maps to the bare 毋, and the table maps only one level, so this extra step reaches the
    // qualified heading.
    if (form == u"毋")
        form = QStringLiteral("毋（母）");
    // A radical with no mapping, or one that maps to something that is not a heading, yields
    // empty.
    return catalogue.contains(form) ? form : QString();
}

} // namespace

QString CatalogueRadicalFor(const QString &radical, int kangxiRadical,
                            const QString &kangxiRadicalCharacter)
{
    QString label = Filed(radical, kangxiRadical);
    // The fallback runs only when the first attempt is empty and a radical-stroke character was
    // given; a 阝 given there is still decided by the number.
    if (label.isEmpty() && !kangxiRadicalCharacter.isEmpty())
        label = Filed(kangxiRadicalCharacter, kangxiRadical);
    return label;
}
