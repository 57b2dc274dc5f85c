// What the two finder windows share: the window itself as the designs give it
// and the split of an index run into list entries.
#pragma once

#include <QStringList>

class QWidget;

// A fixed-size dialog window without minimise and maximise boxes, light
// grey, of the design's size, centred on the screen.
void SetUpFinderWindow(QWidget *window, const QString &caption, int widthTwips, int heightTwips);

// One entry per character of the run (a character outside the basic plane
// stays one entry).
QStringList RunEntries(const QString &run);
