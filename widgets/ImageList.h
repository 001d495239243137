#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

// The pixel sizes our own pictograms are rendered at: 16 and 24 px, and both at 2x scale.
inline constexpr int PictogramSizes[] = {16, 24, 32, 48};

// The main window's image list: the keys of its pictures, in order.
QStringList ImageListKeys();

// The picture under key: the desktop theme's icon where a theme is present and has one, else
// our own pictogram, so that no picture is ever empty. An unknown key gives the text page.
QIcon ListImagePicture(const QString &key);

// The program's own icon, distinct from every picture of the image list.
QIcon ProgramIcon();
