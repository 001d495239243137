// JSP preview through the editor's servlet container, beside the same page loaded through a
// Tomcat started by hand and given as the Alternate Base URL: the first preview ready (the
// container's start included), a refresh after a keystroke, and each java process's memory.
// Run by hand: QT_QPA_PLATFORM=offscreen bench/bench_container [runs]
// Each run changes the page's title expression as typing would, clicks Refresh Preview and
// waits until the browser shows the new title; a refresh that shows the old one is counted
// as stale and waited for no longer.

#include "app/frmMain.h"
#include "container/ContainerProgram.h"
#include "container/ServletContainer.h"
#include "document/EditBuffer.h"
#include "editor/PreviewPane.h"
#include "editor/frmPad.h"
#include "frame/Application.h"
#include "frame/FileOpener.h"
#include "preview/PreviewBrowser.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int WaitMilliseconds = 120000;

QString Page(int value)
{
    return QStringLiteral("<html><head><title><%= %1 + 0 %></title></head>\n<body><p>JSP page</p></body></html>")
        .arg(value);
}

// The same page without the expression, for the preview's floor: its own local origin.
QString PlainPage(int value)
{
    return QStringLiteral("<html><head><title>%1</title></head>\n<body><p>JSP page</p></body></html>").arg(value);
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// VmRSS and VmHWM of a process in kB, "" when it is gone.
QString Memory(qint64 id)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(id));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    QString rss, peak;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            rss = QString::fromLatin1(line.mid(6).trimmed());
        if (line.startsWith("VmHWM:"))
            peak = QString::fromLatin1(line.mid(6).trimmed());
    }
    return rss + QStringLiteral(" (peak ") + peak + QLatin1Char(')');
}

QString Milliseconds(double value)
{
    return QString::number(value, 'f', 0) + QStringLiteral(" ms");
}

// A Tomcat as a user starts one: Bootstrap with a server.xml and the usual default web.xml
// (default and JSP servlets with their stock settings), serving folder at the root.
class HandStartedTomcat {
public:
    bool Start(const QString &base, const QString &folder, int port, const QStringList &jars)
    {
        WriteFile(base + QStringLiteral("/conf/server.xml"),
                  QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<Server port=\"-1\" shutdown=\"SHUTDOWN\">\n"
                                 "  <Service name=\"Catalina\">\n"
                                 "    <Connector port=\"%1\" address=\"127.0.0.1\" protocol=\"HTTP/1.1\"/>\n"
                                 "    <Engine name=\"Catalina\" defaultHost=\"localhost\">\n"
                                 "      <Host name=\"localhost\" appBase=\"webapps\" autoDeploy=\"false\">\n"
                                 "        <Context path=\"\" docBase=\"%2\"/>\n"
                                 "      </Host>\n"
                                 "    </Engine>\n"
                                 "  </Service>\n"
                                 "</Server>\n")
                      .arg(port)
                      .arg(folder)
                      .toUtf8());
        WriteFile(
            base + QStringLiteral("/conf/web.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<web-app xmlns=\"http://xmlns.jcp.org/xml/ns/javaee\" version=\"4.0\">\n"
            "  <servlet><servlet-name>default</servlet-name>\n"
            "    <servlet-class>org.apache.catalina.servlets.DefaultServlet</servlet-class>\n"
            "    <load-on-startup>1</load-on-startup></servlet>\n"
            "  <servlet><servlet-name>jsp</servlet-name>\n"
            "    <servlet-class>org.apache.jasper.servlet.JspServlet</servlet-class>\n"
            "    <load-on-startup>3</load-on-startup></servlet>\n"
            "  <servlet-mapping><servlet-name>default</servlet-name><url-pattern>/</url-pattern></servlet-mapping>\n"
            "  <servlet-mapping><servlet-name>jsp</servlet-name><url-pattern>*.jsp</url-pattern></servlet-mapping>\n"
            "  <mime-mapping><extension>html</extension><mime-type>text/html</mime-type></mime-mapping>\n"
            "</web-app>\n");
        QDir().mkpath(base + QStringLiteral("/webapps"));
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(base + QStringLiteral("/catalina.log"));
        process.start(QStringLiteral("java"),
                      {QStringLiteral("-Dcatalina.base=") + base, QStringLiteral("-Dcatalina.home=") + base,
                       QStringLiteral("-cp"), jars.join(QLatin1Char(':')),
                       QStringLiteral("org.apache.catalina.startup.Bootstrap"), QStringLiteral("start")});
        return process.waitForStarted();
    }
    qint64 ProcessId() const { return process.processId(); }
    ~HandStartedTomcat()
    {
        process.kill();
        process.waitForFinished();
    }

private:
    QProcess process;
};

int FreePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

struct Figures {
    double first = 0;
    std::vector<double> refreshes;
    int stale = 0;
};

QString Title(PreviewBrowser *browser)
{
    return browser->Widget()->property("title").toString();
}

// Opens path, shows its preview and times the first page to the title "42", then each
// refresh after an edit.
bool Measure(const QString &path, const QString &baseUrl, int runs, Figures &figures, PreviewBrowser **shown,
             QString (*page)(int) = Page)
{
    OpenDocumentFile(path);
    frmPad *document = nullptr;
    for (frmPad *open : Application::Current().Documents().All()) {
        if (open->Caption() == path)
            document = open;
    }
    if (document == nullptr)
        return false;
    QElapsedTimer clock;
    clock.start();
    // The field is set first, so that the first preview already goes to the server.
    document->picPreview()->txtPreview()->setText(baseUrl);
    document->SetPreviewState(PreviewLayout::Horizontal);
    PreviewBrowser *browser = document->picPreview()->Browser();
    if (browser == nullptr
        || !QTest::qWaitFor([browser] { return Title(browser) == QLatin1String("42"); }, WaitMilliseconds))
        return false;
    figures.first = clock.nsecsElapsed() / 1e6;
    *shown = browser;

    QSignalSpy finished(browser->Widget(), SIGNAL(loadFinished(bool)));
    for (int run = 0; run < runs; ++run) {
        const int value = 100 + run;
        document->Buffer().SetSelStart(0);
        document->Buffer().SetSelLength(document->Buffer().Length());
        document->Buffer().ReplaceSelection(page(value));
        finished.clear();
        clock.restart();
        document->picPreview()->cmdPreview()->click();
        const QString expected = QString::number(value);
        if (!QTest::qWaitFor([&] { return Title(browser) == expected || (!finished.isEmpty() && !browser->Busy()); },
                             WaitMilliseconds))
            return false;
        if (Title(browser) == expected)
            figures.refreshes.push_back(clock.nsecsElapsed() / 1e6);
        else
            ++figures.stale;
    }
    document->SetModified(false);
    return true;
}

QString Median(std::vector<double> values)
{
    if (values.empty())
        return QStringLiteral("-");
    std::sort(values.begin(), values.end());
    return Milliseconds(values[values.size() / 2]) + QStringLiteral(" (min ") + Milliseconds(values.front())
        + QStringLiteral(", max ") + Milliseconds(values.back()) + QLatin1Char(')');
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QCoreApplication::addLibraryPath(QStringLiteral(KORVEL_PREVIEW_DIR));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir folder;
    // Refreshes come from the button alone, so the timer adds nothing to what is measured.
    WriteFile(folder.filePath(QStringLiteral("Korvel.ini")), "[Web]\nRefreshDelay=0\n");
    SettingsStore::UseFile(folder.filePath(QStringLiteral("Korvel.ini")));
    const QString ours = folder.filePath(QStringLiteral("ours/index.jsp"));
    const QString theirs = folder.filePath(QStringLiteral("theirs/index.jsp"));
    WriteFile(ours, Page(42).toUtf8());
    WriteFile(theirs, Page(42).toUtf8());

    Application program;
    frmMain window;
    window.Load({});
    window.show();

    Figures container;
    PreviewBrowser *browser = nullptr;
    if (!Measure(ours, QString(), runs, container, &browser)) {
        std::fprintf(stderr, "the preview through the container did not show the page: %s\n",
                     qPrintable(ServletContainer::Instance().Status()));
        return 1;
    }
    const QString containerMemory = Memory(ServletContainer::Instance().ProcessId());

    // The same page through a Tomcat the user started, the Alternate Base URL pointing at it.
    ContainerProgram jars = FindContainerProgram(ProcessRunner(), SystemJavaLibraries(), InstalledLauncherJar());
    jars.classPath.removeFirst();
    HandStartedTomcat tomcat;
    const int port = FreePort();
    QElapsedTimer clock;
    clock.start();
    if (!tomcat.Start(folder.filePath(QStringLiteral("catalina")), QFileInfo(theirs).absolutePath(), port,
                      jars.classPath)) {
        std::fprintf(stderr, "Tomcat did not start\n");
        return 1;
    }
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    const QUrl probe(QStringLiteral("http://127.0.0.1:%1/index.jsp").arg(port));
    bool up = false;
    while (!up && clock.elapsed() < WaitMilliseconds) {
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(probe)));
        up = QTest::qWaitFor([&reply] { return reply->isFinished(); }, 5000)
            && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
        if (!up)
            QTest::qWait(20);
    }
    const double started = clock.nsecsElapsed() / 1e6;
    Figures byHand;
    if (!up || !Measure(theirs, QStringLiteral("http://127.0.0.1:%1/").arg(port), runs, byHand, &browser)) {
        std::fprintf(stderr, "the page through Tomcat started by hand did not show\n");
        return 1;
    }
    const QString handMemory = Memory(tomcat.ProcessId());

    const QString plain = folder.filePath(QStringLiteral("plain/index.html"));
    WriteFile(plain, PlainPage(42).toUtf8());
    Figures floor;
    if (!Measure(plain, QString(), runs, floor, &browser, PlainPage)) {
        std::fprintf(stderr, "the plain page did not show\n");
        return 1;
    }

    QTextStream out(stdout);
    out << "JSP preview, " << runs << " refreshes each\n"
        << "                          editor's container          Tomcat by hand (Alternate Base URL)\n"
        << "first preview ready:      " << Milliseconds(container.first).leftJustified(28) << Milliseconds(started)
        << " to start + " << Milliseconds(byHand.first) << " to show = " << Milliseconds(started + byHand.first) << "\n"
        << "refresh after a keystroke: " << Median(container.refreshes) << "   " << Median(byHand.refreshes) << "\n"
        << "refreshes showing the old page: " << container.stale << " of " << runs << "   " << byHand.stale << " of "
        << runs << "\n"
        << "the same page as plain HTML (the preview's own origin, no server): first " << Milliseconds(floor.first)
        << ", refresh " << Median(floor.refreshes) << "\n"
        << "java process memory (VmRSS): " << containerMemory << "   " << handMemory << "\n";
    return 0;
}
