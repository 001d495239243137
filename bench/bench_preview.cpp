// Preview refresh: from a keystroke's refresh (what the timer runs) to the preview's
// loadFinished, for a 30 KB page previewed from its file, offscreen; beside it, taking turns
// with it, a bare QWebEngineView rewriting and reloading the same file, the floor the
// preview is held to.
// Run by hand: QT_QPA_PLATFORM=offscreen bench/bench_preview [runs]
// Each run types one character into the page, runs the refresh as the timer does and waits
// for the browser to finish loading the rewritten file; the first load is not counted.

#include "app/frmMain.h"
#include "document/EditBuffer.h"
#include "editor/PreviewPane.h"
#include "editor/frmPad.h"
#include "frame/Application.h"
#include "frame/FileOpener.h"
#include "preview/PreviewBrowser.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QByteArray Page30K()
{
    QByteArray page = "<!DOCTYPE html>\n<html><head><title>bench</title></head><body>\n";
    for (int row = 0; page.size() < 30 * 1024; ++row)
        page +=
            "<p class=\"row\">Paragraph " + QByteArray::number(row) + " of the page, with <b>some</b> markup.</p>\n";
    return page + "</body></html>";
}

struct Figures {
    double median = 0;
    double fastest = 0;
    double slowest = 0;
};

// A view and the refresh whose time to the view's next loadFinished is measured.
struct Contender {
    QObject *view;
    std::function<void()> refresh;
    std::vector<double> milliseconds;
};

// Times runs of each contender's refresh, taking turns, so that both meet the same load of
// the machine; false when a load never finishes.
bool Time(std::vector<Contender> &contenders, int runs)
{
    for (int run = 0; run < runs; ++run) {
        for (Contender &contender : contenders) {
            // By name: the preview's view is reached, like the editor reaches it, without its type.
            QSignalSpy finished(contender.view, SIGNAL(loadFinished(bool)));
            QElapsedTimer clock;
            clock.start();
            contender.refresh();
            if (!finished.wait(30000))
                return false;
            contender.milliseconds.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    return true;
}

Figures Summary(std::vector<double> milliseconds)
{
    std::sort(milliseconds.begin(), milliseconds.end());
    return {milliseconds[milliseconds.size() / 2], milliseconds.front(), milliseconds.back()};
}

void Print(const char *what, int runs, const Figures &figures)
{
    QTextStream(stdout) << what << ", 30 KB page, " << runs << " runs: median "
                        << QString::number(figures.median, 'f', 1) << " ms (min "
                        << QString::number(figures.fastest, 'f', 1) << ", max "
                        << QString::number(figures.slowest, 'f', 1) << ")\n";
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    // Crash recovery writes below the state folder: this run's own.
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder.filePath(QStringLiteral("state"))));
    QApplication application(argc, argv);
    QCoreApplication::addLibraryPath(QStringLiteral(KORVEL_PREVIEW_DIR));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    SettingsStore::UseFile(folder.filePath(QStringLiteral("Korvel.ini")));
    const QString path = folder.filePath(QStringLiteral("page.html"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(Page30K());
    file.close();

    Application program; // outlives the window, which registers in it
    frmMain window;
    window.Load({});
    window.show();
    OpenDocumentFile(path);
    frmPad *document = window.findChild<frmPad *>();
    if (document == nullptr) {
        std::fprintf(stderr, "the page did not open\n");
        return 1;
    }
    // The first preview loads the preview module, which readies the engine for every view.
    document->SetPreviewState(PreviewLayout::Horizontal);
    PreviewBrowser *browser = document->picPreview()->Browser();
    const auto firstShown = [browser] {
        return !browser->Busy() && browser->Widget()->property("title") == QLatin1String("bench");
    };
    if (browser == nullptr || !QTest::qWaitFor(firstShown, 30000)) {
        std::fprintf(stderr, "no preview browser, or its first preview never loaded\n");
        return 1;
    }
    // The floor: a bare view beside it, showing the same kind of file from the disk.
    QWebEngineView bare;
    bare.resize(browser->Widget()->size());
    bare.show();
    const QString barePath = folder.filePath(QStringLiteral("bare.html"));
    QByteArray bareText = Page30K();
    const auto rewrite = [&] {
        QFile bareFile(barePath);
        bareFile.open(QIODevice::WriteOnly);
        bareFile.write(bareText);
    };
    rewrite();
    QSignalSpy bareLoaded(&bare, &QWebEngineView::loadFinished);
    bare.load(QUrl::fromLocalFile(barePath));
    if (!bareLoaded.wait(30000)) {
        std::fprintf(stderr, "the bare view never loaded\n");
        return 1;
    }

    std::vector<Contender> contenders{{browser->Widget(),
                                       [document] {
                                           document->Buffer().SetSelStart(document->Buffer().Length());
                                           document->Buffer().ReplaceSelection(QStringLiteral("x"));
                                           document->picPreview()->cmdPreview()->click();
                                       },
                                       {}},
                                      {&bare,
                                       [&] {
                                           bareText += 'x';
                                           rewrite();
                                           bare.triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
                                       },
                                       {}}};
    if (!Time(contenders, runs)) {
        std::fprintf(stderr, "a refresh never finished loading\n");
        return 1;
    }
    const Figures preview = Summary(contenders[0].milliseconds);
    const Figures floor = Summary(contenders[1].milliseconds);
    Print("refresh to loadFinished, preview", runs, preview);
    Print("rewrite and reload to loadFinished, bare QWebEngineView", runs, floor);
    QTextStream(stdout) << "preview / bare: " << QString::number(preview.median / floor.median, 'f', 2) << "\n";
    document->SetModified(false);
    return 0;
}
