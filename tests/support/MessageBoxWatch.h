#pragma once

#include "editor/OpenDocuments.h"
#include "frame/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Watches for message boxes for as long as it lives, in any event loop: each box that comes
// is noted with what else was on the screen then, and closed with its Escape button, so a
// test that expects none fails instead of waiting on one.
class MessageBoxWatch {
public:
    QStringList texts;
    QList<int> boxesShown; // message boxes on the screen when each came, itself included
    QList<qsizetype> documentsOpen; // documents open when each came

    MessageBoxWatch()
    {
        QObject::connect(&watch, &QTimer::timeout, &watch, [this] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(window);
                if (box == nullptr || !box->isVisible() || box->property("watched").toBool())
                    continue;
                box->setProperty("watched", true);
                texts.append(box->text());
                boxesShown.append(Shown());
                documentsOpen.append(Application::Current().Documents().All().size());
                if (QAbstractButton *escape = box->escapeButton())
                    escape->click();
                else
                    box->reject();
            }
        });
        watch.start(10);
    }

    // Leaves alone the boxes on the screen now.
    void Ignore(QMessageBox *box) { box->setProperty("watched", true); }

private:
    static int Shown()
    {
        int shown = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            shown += qobject_cast<QMessageBox *>(window) && window->isVisible() ? 1 : 0;
        return shown;
    }

    QTimer watch;
};
