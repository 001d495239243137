#pragma once

#include <QString>

class QWidget;

// A folder dialog owned by owner, titled with prompt, opening at initialFolder. The chosen
// folder's full path, or "" when the user cancels.
QString ChooseFolder(QWidget *owner, const QString &prompt, const QString &initialFolder);
