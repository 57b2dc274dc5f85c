/*
 * Keeps entries in a list that is searched front to back, and every operation finds its entry
 * through indexOf. That lookup ignores letter case, so write never adds a second entry for a key
 * that differs only in case.
 */
#include "widgets/PropertyBag.h"

qsizetype PropertyBag::indexOf(const QString &key) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        // "Caption" matches "CAPTION", and a stored key keeps the spelling of its first write,
        // because write replaces only the value.
        if (m_entries[i].key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant PropertyBag::read(const QString &key, const QVariant &fallback) const
{
    const qsizetype i = indexOf(key);
    return i < 0 ? fallback : m_entries[i].value;
}

void PropertyBag::write(const QString &key, const QVariant &value)
{
    const qsizetype i = indexOf(key);
    if (i < 0)
        m_entries.append({key, value});
    else
        m_entries[i].value = value;
}

bool PropertyBag::contains(const QString &key) const
{
    return indexOf(key) >= 0;
}

void PropertyBag::remove(const QString &key)
{
    const qsizetype i = indexOf(key);
    if (i >= 0)
        m_entries.removeAt(i);
}

QStringList PropertyBag::keys() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        result.append(e.key);
    return result;
}
