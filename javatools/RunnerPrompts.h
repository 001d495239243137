#pragma once

#include <QString>

// What the console runner asks of the user when it runs interactively. The windows supply
// it (DialogPrompts); the runner itself knows no widgets.
class RunnerPrompts {
public:
    virtual ~RunnerPrompts() = default;
    // The folder the user picked, or "" when cancelled.
    virtual QString ChooseFolder(const QString &prompt, const QString &initialFolder) = 0;
    // An error message box.
    virtual void ShowError(const QString &message) = 0;
};
