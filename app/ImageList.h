#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

// The main window's image list: the keys of its pictures, in order.
QStringList ImageListKeys();

// The picture under key: the desktop theme's icon where it has one, else our own drawing, so
// that no picture is ever empty. An unknown key gives our drawing of a blank page.
QIcon ListImagePicture(const QString &key);
