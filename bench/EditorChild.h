#pragma once

// The editor as main() starts it, in a benchmark's child process, and the Java source the
// benchmarks open in it.

#include "ReadyReport.h"
#include "app/frmMain.h"
#include "editor/OpenDocuments.h"
#include "editor/frmPad.h"
#include "frame/Application.h"
#include "settings/SettingsStore.h"

#include <QPlainTextEdit>

#include <functional>

namespace bench {

// A Java class of about bytes, of small methods.
inline QString JavaSource(int bytes)
{
    QString text = QStringLiteral("package com.example;\n\npublic class Sample {\n");
    for (int method = 0; text.size() < bytes - 40; ++method)
        text += QStringLiteral("    public int method%1(int value) {\n        return value * %1 + 7;\n    }\n\n").arg(method);
    return text + QStringLiteral("}\n");
}

// Starts the editor on the settings file argv[2] with the file argv[3] open and calls then
// with its document once the document's text has first been painted; the exit code.
inline int EditorChild(int argc, char **argv, const std::function<void(frmPad *)> &then)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvel"));
    SettingsStore::UseFile(QString::fromLocal8Bit(argv[2]));
    const QString path = QString::fromLocal8Bit(argv[3]);
    Application program; // outlives the window, which registers in it
    frmMain window;
    window.Load({path});
    frmPad *document = Application::Current().Documents().WithFile(path);
    if (document == nullptr)
        return 3;
    FirstPaint watcher([document, &then] { then(document); });
    document->Text1()->viewport()->installEventFilter(&watcher);
    window.show();
    return QApplication::exec();
}

} // namespace bench
