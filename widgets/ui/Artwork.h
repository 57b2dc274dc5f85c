// The program's pictures, drawn at start-up in the colours of the main window:
// title strip, toolbar strip, minimise and close pictures, the small picture
// at the bottom left, the link cursor, the program icon and the splash image.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

QPixmap TitleStripPicture(QSize size);
QPixmap ToolbarStripPicture(QSize size);
// top is where the picture sits on the title strip, so its backdrop matches.
QPixmap MinimisePicture(QSize size, int top);
QPixmap ClosePicture(QSize size, int top);
QPixmap BadgePicture(QSize size);
QCursor LinkCursor();
QImage ProgramIconImage(int size);
QIcon ProgramIcon();
QPixmap SplashPicture(QSize size);
