#pragma once

#include "javatools/RunnerPrompts.h"

class QWidget;

// The console runner's questions as the program's dialogs, owned by a window of its user's.
class DialogPrompts : public RunnerPrompts {
public:
    explicit DialogPrompts(QWidget *owner) : owner(owner) {}

    QString ChooseFolder(const QString &prompt, const QString &initialFolder) override;
    void ShowError(const QString &message) override;

private:
    QWidget *owner;
};
