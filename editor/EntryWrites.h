// The editor's reads and writes of character entries, without widgets: what
// the editor shows of a record, how an edit, an addition and a deletion go
// into table zi through a data view, and the message that names why a write
// failed. Every write is one transaction of the view.
#pragma once

#include <QString>

class DataView;

// The entry text of the view's current record, unscrambled; empty when the
// record holds no text (or there is no current record).
QString CurrentEntryText(const DataView &zi);

// Stored texts break lines with CR LF; the edit box breaks them with LF.
QString EditorText(const QString &stored);
QString StoredText(const QString &edited);

// The first character of a text: a whole code point, so a character outside
// the Basic Multilingual Plane keeps both of its units.
QString HeadCharacter(const QString &text);

// Replaces the entry text of the current record; the head character stays.
bool ModifyEntry(DataView &zi, const QString &text);
// Appends a record: the first character of `text` as the head character and
// the whole text as the entry text. The view then stands on the new record.
bool AddEntry(DataView &zi, const QString &text);
enum class WriteKind { Save, Delete };

// The Chinese message for a write (ModifyEntry, AddEntry or the view's
// remove()) that failed on `zi`: the cause (read-only
// file or folder, file in use, disk full ...), that nothing was changed, and
// the engine's own words as the detail.
QString WriteFailureText(const DataView &zi, WriteKind kind);
