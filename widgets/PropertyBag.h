// The keyed value set a window keeps for each placed button. Keys are
// matched without regard to letter case, as the stored designs hold them in
// lower case while the control writes them in upper case.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class PropertyBag
{
public:
    // Returns the stored value, or fallback when the key is absent.
    QVariant read(const QString &key, const QVariant &fallback = {}) const;
    // Replaces the value of an existing key (in place) or appends the key.
    void write(const QString &key, const QVariant &value);
    bool contains(const QString &key) const;
    void remove(const QString &key);
    // Keys in the order they were first written.
    QStringList keys() const;
    int size() const { return static_cast<int>(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    void clear() { m_entries.clear(); }

private:
    qsizetype indexOf(const QString &key) const;
    struct Entry {
        QString key;
        QVariant value;
    };
    QList<Entry> m_entries;
};
