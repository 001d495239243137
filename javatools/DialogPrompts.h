#pragma once

#include "javatools/RunnerPrompts.h"

// The console runner's questions as the program's dialogs, owned by the main window.
class DialogPrompts : public RunnerPrompts {
public:
    // The one instance the windows hand to their runners.
    static DialogPrompts &Program();

    QString ChooseFolder(const QString &prompt, const QString &initialFolder) override;
    void ShowError(const QString &message) override;
};
