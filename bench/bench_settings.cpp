// Cost of the settings store: one typed read of an unchanged file, and one document open
// (which reads several settings and records the file in the recent list), in a real main
// window offscreen. Run by hand: QT_QPA_PLATFORM=offscreen bench/bench_settings

#include "frame/Application.h"
#include "frame/FileOpener.h"
#include "settings/SettingsStore.h"
#include "app/frmMain.h"
#include "settings/modUtility.h"
#include "editor/frmPad.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Reads = 20000;
constexpr int Opens = 40;

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// A file as a user's would be after some use: every section, a full recent list.
void FillSettings(const QTemporaryDir &folder)
{
    SettingsStore &store = SettingsStore::Program();
    store.SaveSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QStringLiteral("4"));
    store.SaveSetting(QStringLiteral("Formatting"), QStringLiteral("BraceFormat"), QStringLiteral("False"));
    store.SaveSetting(QStringLiteral("Formatting"), QStringLiteral("HTMLCase"), QStringLiteral("False"));
    store.SaveSetting(QStringLiteral("Java"), QStringLiteral("JavaDir"), QStringLiteral("/usr/lib/jvm/default/bin"));
    store.SaveSetting(QStringLiteral("Java"), QStringLiteral("JSP Enabled"), QStringLiteral("True"));
    store.SaveSetting(QStringLiteral("Web"), QStringLiteral("DefaultExt"), QStringLiteral(".htm"));
    store.SaveSetting(QStringLiteral("Web"), QStringLiteral("RefreshDelay"), QStringLiteral("2000"));
    store.SaveSetting(QStringLiteral("Web"), QStringLiteral("PreviewPane"), QStringLiteral("0"));
    for (int number = 1; number <= 5; ++number)
        store.SaveSetting(QStringLiteral("Recent Files"), QStringLiteral("RecentFile") + QString::number(number),
                          folder.filePath(QStringLiteral("earlier/File%1.java").arg(number)));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    SettingsStore::UseFile(folder.filePath(QStringLiteral("Korvel.ini")));
    FillSettings(folder);

    const int parsesBefore = SettingsStore::Program().ParseCount();
    std::vector<double> reads;
    for (int read = 0; read < Reads; ++read) {
        QElapsedTimer clock;
        clock.start();
        GetIntSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), 0, -32768, 32767);
        reads.push_back(clock.nsecsElapsed() / 1e3);
    }
    const int parses = SettingsStore::Program().ParseCount() - parsesBefore;

    Application program; // outlives the window, which registers in it

    frmMain window;
    window.Load({});
    window.show();
    QCoreApplication::processEvents();
    std::vector<double> opens;
    for (int open = 0; open < Opens; ++open) {
        const QString path = folder.filePath(QStringLiteral("Open%1.java").arg(open));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write("public class Open {\n\tint value;\n}\n");
        file.close();
        QElapsedTimer clock;
        clock.start();
        OpenDocumentFile(path);
        opens.push_back(clock.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
        for (frmPad *document : Application::Current().Documents().All())
            document->Unload();
        QCoreApplication::processEvents();
    }

    std::printf("settings read (GetIntSetting, unchanged file): median %.2f us over %d reads, %d parses\n", Median(reads),
                Reads, parses);
    std::printf("document open (OpenDocumentFile, small .java): median %.2f ms over %d opens\n", Median(opens), Opens);
    return 0;
}
