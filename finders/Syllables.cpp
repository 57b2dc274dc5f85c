/*
 * Builds each finder list once, as a function-local static split on spaces, and joins a picked
 * initial and final.
 */
#include "finders/Syllables.h"

const QStringList &Initials()
{
    static const QStringList initials =
        QString::fromUtf16(u"b p m f d t n l g k h j q x zh ch sh r z c s y w").split(u' ')
        << kZeroInitial;
    return initials;
}

const QStringList &Finals()
{
    static const QStringList finals =
        QString::fromUtf16(u"a ao ai an ang i in ing ia iao ian iang iong ie iu e ei en eng u un "
                           u"ua uai ueng uang uo uan ui ün ü üe üan ou o ong")
            .split(u' ');
    return finals;
}

QString ComposeSyllable(const QString &initial, const QString &final)
{
    // With the zero initial, "ai" stays "ai"; with "zh" it becomes "zhai".
    return initial == kZeroInitial ? final : initial + final;
}
