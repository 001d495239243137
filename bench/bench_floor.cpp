// The floor for bench_ready: a bare Qt window with a QPlainTextEdit that loads the same file,
// is typed into and saves it. Started by bench_ready, never by hand.

#include "ReadyReport.h"

#include <QPlainTextEdit>
#include <QSaveFile>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    QPlainTextEdit editor;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    editor.setPlainText(QString::fromUtf8(file.readAll()));
    editor.resize(900, 700);
    bench::FirstPaint watcher([&editor, path] {
        bench::TypeAndSave(&editor, [&editor, path] {
            QSaveFile out(path);
            if (out.open(QIODevice::WriteOnly)) {
                out.write(editor.toPlainText().toUtf8());
                out.commit();
            }
        });
    });
    editor.viewport()->installEventFilter(&watcher);
    editor.show();
    editor.setFocus();
    return QApplication::exec();
}
