// The radical finder's catalogue: twelve groups of labels by the radical's
// stroke count, and the rules that turn a label into the radical it names and
// a group into the number of columns it is shown in.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct RadicalGroup {
    QString name; // "一画" … "十二画以上"
    QStringList labels;
};

// A label is a radical ("氵"), a qualified radical ("阝（左）"), a
// cross-reference from an alternative form ("爿(见丬)") or blank.
const QList<RadicalGroup> &RadicalGroups();

// The labels the finder opens with: the groups of one to four strokes.
QStringList OpeningRadicalLabels();

// The radical a label stands for: a cross-reference gives the radical it
// refers to, other labels themselves; a blank label gives the empty text.
QString RadicalOfLabel(const QString &label);

// Columns for a list of that many labels: ten rows to a column and four
// columns at most, so that every group shows whole without scrolling
// sideways (the list holds eleven rows, which the 41 labels of four strokes
// need).
int RadicalColumnCount(int labels);
