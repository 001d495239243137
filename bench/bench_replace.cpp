// Replacing every match of a word one at a time, as the Replace button does, in a 32,000-byte
// Java file open in a document window (highlighting on), beside a bare QPlainTextEdit whose
// loop calls QTextDocument::find and insertText. Each pass replaces all 128 matches; the
// passes of the two alternate.
// Run by hand:  QT_QPA_PLATFORM=offscreen bench/bench_replace [passes]

#include "app/frmMain.h"
#include "document/EditBuffer.h"
#include "document/FindHandler.h"
#include "editor/OpenDocuments.h"
#include "editor/frmPad.h"
#include "frame/Application.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Matches = 128;

// Exactly 32,000 bytes with Matches times the word "Counter" (in several cases of letters),
// spread through it.
QByteArray JavaSource()
{
    QByteArray text = "package com.example;\n\npublic class Sample {\n";
    const QByteArray spellings[] = {"Counter", "counter", "COUNTER"};
    const QByteArray filler = "    // Each value steps once for every call of its method.\n";
    for (int match = 0; match < Matches; ++match) {
        const QByteArray number = QByteArray::number(match);
        text += "    private int value" + number + " = new " + spellings[match % 3] + "().next(); // step\n"
            + "    public int method" + number + "(int input) { return input * 3 + value" + number + "; }\n"
            + filler.repeated(2);
    }
    text.truncate(32000 - 2);
    return text + "}\n";
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One pass of the program's own loop; the number replaced.
int ReplaceAll(FindHandler &handler, EditBuffer &buffer)
{
    handler.FindText = QStringLiteral("counter");
    handler.SearchState = {}; // no search under way
    buffer.SetSelStart(0);
    int replaced = 0;
    if (!handler.FindIt(buffer))
        return 0;
    // The first Replace replaces the match found, each later one the match the last found.
    while (handler.Replace(buffer, QStringLiteral("Tally")))
        ++replaced;
    return replaced + 1;
}

int BareReplaceAll(QPlainTextEdit &area)
{
    QTextDocument *document = area.document();
    QTextCursor cursor(document);
    int replaced = 0;
    for (;;) {
        cursor = document->find(QStringLiteral("counter"), cursor);
        if (cursor.isNull())
            return replaced;
        area.setTextCursor(cursor);
        cursor.insertText(QStringLiteral("Tally"));
        area.setTextCursor(cursor);
        ++replaced;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    // Crash recovery writes below the state folder: this run's own.
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder.filePath(QStringLiteral("state"))));
    QApplication application(argc, argv);
    const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    SettingsStore::UseFile(folder.filePath(QStringLiteral("Korvel.ini")));
    const QByteArray source = JavaSource();
    const QString path = folder.filePath(QStringLiteral("Sample.java"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(source);
    }

    Application program; // outlives the window, which registers in it

    frmMain window;
    window.Load({path});
    window.show();
    frmPad *document = Application::Current().Documents().WithFile(path);
    if (document == nullptr)
        return 3;
    QPlainTextEdit bare;
    bare.resize(900, 700);
    bare.show();
    QCoreApplication::processEvents();
    const QString original = document->Buffer().Text();

    FindHandler &handler = Application::Current().Find();
    std::vector<double> korvel, floor;
    for (int pass = 0; pass < passes; ++pass) {
        document->Buffer().SetSelection(0, document->Buffer().Length());
        document->Buffer().ReplaceSelection(original);
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        const int replaced = ReplaceAll(handler, document->Buffer());
        korvel.push_back(clock.nsecsElapsed() / 1e6);

        bare.setPlainText(QString::fromUtf8(source));
        QCoreApplication::processEvents();
        clock.restart();
        const int bareReplaced = BareReplaceAll(bare);
        floor.push_back(clock.nsecsElapsed() / 1e6);
        if (replaced != Matches || bareReplaced != Matches) {
            std::fprintf(stderr, "replaced %d and %d of %d\n", replaced, bareReplaced, Matches);
            return 1;
        }
        QCoreApplication::processEvents();
    }
    const double ours = Median(korvel);
    const double theirs = Median(floor);
    std::printf("%d matches in %lld bytes, median of %d passes\n", Matches, (long long)source.size(), passes);
    std::printf("Korvel (FindHandler, document window) %8.2f ms\n", ours);
    std::printf("bare find + insertText                %8.2f ms\n", theirs);
    std::printf("ratio                                 %8.2f\n", ours / theirs);
    document->SetModified(false);
    return 0;
}
