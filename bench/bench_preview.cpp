// Preview refresh: from a keystroke's refresh (what the timer runs) to the preview's
// loadFinished, for a 30 KB page previewed from its file, offscreen.
// Run by hand: QT_QPA_PLATFORM=offscreen bench/bench_preview [runs]
// Each run types one character into the page, runs the refresh as the timer does and waits
// for the browser to finish loading the rewritten file; the first load is not counted.

#include "frame/FileOpener.h"
#include "settings/SettingsStore.h"
#include "app/frmMain.h"
#include "document/EditBuffer.h"
#include "preview/PreviewBrowser.h"
#include "editor/PreviewPane.h"
#include "editor/frmPad.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QByteArray Page30K()
{
    QByteArray page = "<!DOCTYPE html>\n<html><head><title>bench</title></head><body>\n";
    for (int row = 0; page.size() < 30 * 1024; ++row)
        page += "<p class=\"row\">Paragraph " + QByteArray::number(row) + " of the page, with <b>some</b> markup.</p>\n";
    return page + "</body></html>";
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QCoreApplication::addLibraryPath(QStringLiteral(KORVEL_PREVIEW_DIR));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    QTemporaryDir folder;
    SettingsStore::UseFile(folder.filePath(QStringLiteral("Korvel.ini")));
    const QString path = folder.filePath(QStringLiteral("page.html"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(Page30K());
    file.close();

    frmMain window;
    window.Load({});
    window.show();
    OpenDocumentFile(path);
    frmPad *document = window.findChild<frmPad *>();
    if (document == nullptr) {
        std::fprintf(stderr, "the page did not open\n");
        return 1;
    }
    document->SetPreviewState(PreviewLayout::Horizontal);
    PreviewBrowser *browser = document->picPreview()->Browser();
    if (browser == nullptr) {
        std::fprintf(stderr, "no preview browser\n");
        return 1;
    }
    // By name: the bench, like the editor, does not link the web engine.
    QSignalSpy finished(browser->Widget(), SIGNAL(loadFinished(bool)));
    if (!finished.wait(30000)) {
        std::fprintf(stderr, "the first preview never loaded\n");
        return 1;
    }

    std::vector<double> milliseconds;
    for (int run = 0; run < runs; ++run) {
        document->Buffer().SetSelStart(document->Buffer().Length());
        document->Buffer().ReplaceSelection(QStringLiteral("x"));
        QElapsedTimer clock;
        clock.start();
        document->picPreview()->cmdPreview()->click();
        finished.clear();
        if (!finished.wait(30000)) {
            std::fprintf(stderr, "run %d: no loadFinished\n", run + 1);
            return 1;
        }
        milliseconds.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    QTextStream(stdout) << "refresh to loadFinished, 30 KB page, " << runs << " runs: median "
                        << QString::number(milliseconds[milliseconds.size() / 2], 'f', 1) << " ms (min "
                        << QString::number(milliseconds.front(), 'f', 1) << ", max "
                        << QString::number(milliseconds.back(), 'f', 1) << ")\n";
    document->SetModified(false);
    return 0;
}
