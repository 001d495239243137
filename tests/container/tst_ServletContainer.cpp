#include "container/ServletContainer.h"
#include "container/WebApplicationRoot.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

// A cold JVM on a busy machine: generous, and only reached when something is wrong.
constexpr int AnswerMilliseconds = 90000;

const QByteArray Answer42 = "<html><body><%= 6*7 %></body></html>\n";

struct Reply {
    int status = 0;
    QByteArray body;
};

struct Served {
    bool answered = false;
    QUrl origin;
    QString error;
};

// The editor has one container; a test has several at once, each with a work folder of its own.
ServletContainer::Options TestOptions()
{
    static int made = 0;
    ServletContainer::Options options = ServletContainer::DefaultOptions();
    options.launcherJar = QStringLiteral(KORVEL_CONTAINER_JAR);
    options.workFolder += QStringLiteral("-") + QString::number(++made);
    return options;
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Whether process id runs: one that has ended and waits to be reaped counts as gone.
bool Running(qint64 id)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
    if (id <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype nameEnd = text.lastIndexOf(')');
    return nameEnd > 0 && text.size() > nameEnd + 2 && text.at(nameEnd + 2) != 'Z';
}

// Runs a tool of the JDK to its end; its output when it fails.
QString RunTool(const QString &tool, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    if (!process.waitForFinished(AnswerMilliseconds))
        return tool + QStringLiteral(" did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAll());
    return QString();
}

const QString ServletApi = QStringLiteral("/usr/share/java/tomcat9-servlet-api.jar");

// A servlet at /hello that answers the text of a class in a jar of WEB-INF/lib, then its
// version; compiled into WEB-INF/classes as F5 would.
QString CompileServlet(const QString &application, int version)
{
    const QString source = application + QStringLiteral("/src");
    WriteFile(source + QStringLiteral("/app/Hello.java"),
              "package app;\n"
              "@javax.servlet.annotation.WebServlet(\"/hello\")\n"
              "public class Hello extends javax.servlet.http.HttpServlet {\n"
              "    protected void doGet(javax.servlet.http.HttpServletRequest request,\n"
              "                         javax.servlet.http.HttpServletResponse response) throws java.io.IOException {\n"
              "        response.getWriter().print(lib.Greeting.text() + \" "
                  + QByteArray::number(version)
                  + "\");\n"
                    "    }\n"
                    "}\n");
    return RunTool(QStringLiteral("javac"),
                   {QStringLiteral("-proc:none"), QStringLiteral("-d"),
                    application + QStringLiteral("/WEB-INF/classes"), QStringLiteral("-cp"),
                    ServletApi + QStringLiteral(":") + application + QStringLiteral("/WEB-INF/lib/greeting.jar"),
                    QStringLiteral("app/Hello.java")},
                   source);
}

QString MakeGreetingJar(const QString &application)
{
    const QString source = application + QStringLiteral("/jar-src");
    WriteFile(
        source + QStringLiteral("/lib/Greeting.java"),
        "package lib;\npublic class Greeting {\n    public static String text() { return \"from the jar\"; }\n}\n");
    QString failure =
        RunTool(QStringLiteral("javac"), {QStringLiteral("-d"), source, QStringLiteral("lib/Greeting.java")}, source);
    if (failure.isEmpty()) {
        QDir().mkpath(application + QStringLiteral("/WEB-INF/lib"));
        failure = RunTool(QStringLiteral("jar"),
                          {QStringLiteral("cf"), application + QStringLiteral("/WEB-INF/lib/greeting.jar"),
                           QStringLiteral("lib/Greeting.class")},
                          source);
    }
    return failure;
}

} // namespace

class tst_ServletContainer : public QObject {
    Q_OBJECT

    QTemporaryDir pages; // a folder of pages that is no web application
    std::unique_ptr<ServletContainer> container;
    QNetworkAccessManager network;

    Served Serve(ServletContainer &owner, const QString &root)
    {
        Served served;
        owner.Serve(root, this, [&served](const QUrl &origin, const QString &error) {
            served.answered = true;
            served.origin = origin;
            served.error = error;
        });
        if (!QTest::qWaitFor([&served] { return served.answered; }, AnswerMilliseconds))
            served.error = QStringLiteral("no answer");
        return served;
    }

    Reply Fetch(const QUrl &url, const QByteArray &secret)
    {
        QNetworkRequest request(url);
        if (!secret.isEmpty())
            request.setRawHeader(ServletContainer::SecretHeader(), secret);
        std::unique_ptr<QNetworkReply> reply(network.get(request));
        if (!QTest::qWaitFor([&reply] { return reply->isFinished(); }, AnswerMilliseconds))
            return {-1, "no answer"};
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    QUrl PageAddress(const QUrl &origin, const QString &name) const
    {
        return AddressInRoot(origin, pages.path(), pages.filePath(name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(QStringLiteral(KORVEL_CONTAINER_JAR)),
                 "the container's launcher was not built: is libtomcat9-java installed?");
        network.setProxy(QNetworkProxy::NoProxy);
        container = std::make_unique<ServletContainer>(TestOptions());
        QCOMPARE(container->CurrentState(), ServletContainer::State::Stopped);
        QCOMPARE(container->ProcessId(), 0);
    }

    void pages_of_a_folder_and_of_a_web_application_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("root");
        QTest::newRow("jsp_in_a_plain_folder") << "plain/index.jsp" << true << "plain";
        QTest::newRow("html_in_a_plain_folder") << "plain/index.html" << false << "plain";
        QTest::newRow("html_beside_web_inf") << "shop/index.html" << true << "shop";
        QTest::newRow("jsp_two_folders_down") << "shop/a/b/cart.jsp" << true << "shop";
        QTest::newRow("web_inf_of_another_user") << "foreign/page.html" << false << "foreign";
        QTest::newRow("jsp_in_a_folder_of_another_user") << "foreign/page.jsp" << false << "foreign";
    }

    void pages_of_a_folder_and_of_a_web_application()
    {
        QFETCH(QString, page);
        QFETCH(bool, runs);
        QFETCH(QString, root);
        QTemporaryDir folder;
        for (const QString &made : {QStringLiteral("plain"), QStringLiteral("shop/WEB-INF"), QStringLiteral("shop/a/b"),
                                    QStringLiteral("foreign/WEB-INF")})
            QVERIFY(QDir(folder.path()).mkpath(made));
        // Folders another user made (as in /tmp) decide nothing for this user and run nothing.
        for (const QString &foreign : {QStringLiteral("foreign/WEB-INF"), QStringLiteral("foreign")}) {
            const QByteArray name = QFile::encodeName(folder.filePath(foreign));
            if (::chown(name.constData(), 65534, 65534) != 0 && root == QLatin1String("foreign"))
                QSKIP("a folder of another user needs root to make");
        }
        const QString path = folder.filePath(page);
        QCOMPARE(RunsInContainer(path), runs);
        QCOMPARE(WebApplicationRoot(path), folder.filePath(root));
    }

    void addresses_are_encoded()
    {
        const QUrl origin(QStringLiteral("http://127.0.0.1:8123/"));
        QCOMPARE(AddressInRoot(origin, QStringLiteral("/w"), QStringLiteral("/w/a b/x#1.tmp.jsp"))
                     .toString(QUrl::FullyEncoded),
                 QStringLiteral("http://127.0.0.1:8123/a%20b/x%231.tmp.jsp"));
        QVERIFY(AddressInRoot(origin, QStringLiteral("/w"), QStringLiteral("/other/x.jsp")).isEmpty());
    }

    void jsp_page_runs_and_shows_each_rewrite()
    {
        const QString page = pages.filePath(QStringLiteral("index.tmp.jsp"));
        QVERIFY(WriteFile(page, Answer42));
        const Served served = Serve(*container, pages.path());
        QVERIFY2(served.origin.isValid(), qPrintable(served.error));
        QCOMPARE(container->CurrentState(), ServletContainer::State::Running);
        QVERIFY(Running(container->ProcessId()));

        Reply reply = Fetch(PageAddress(served.origin, QStringLiteral("index.tmp.jsp")), container->Secret());
        QCOMPARE(reply.status, 200);
        QVERIFY2(reply.body.contains("<body>42</body>"), reply.body.constData());
        // The preview rewrites the page and reloads at once, well within a second.
        QVERIFY(WriteFile(page, "<html><body><%= 6*8 %></body></html>\n"));
        reply = Fetch(PageAddress(served.origin, QStringLiteral("index.tmp.jsp")), container->Secret());
        QVERIFY2(reply.body.contains("<body>48</body>"), reply.body.constData());

        QVERIFY(container->Status().contains(container->LogPath()));
        QCOMPARE(QFileInfo(container->LogPath()).absolutePath(),
                 QFileInfo(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/korvel")).absoluteFilePath());
        QVERIFY(QFileInfo(container->LogPath()).size() > 0);
    }

    void requests_without_the_secret_are_refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<int>("status");
        const QByteArray wrong(64, '0');
        QTest::newRow("no_secret") << "secret.html" << QByteArray() << 403;
        QTest::newRow("wrong_secret") << "secret.html" << wrong << 403;
        QTest::newRow("no_secret_for_a_missing_page") << "missing.html" << QByteArray() << 403;
        QTest::newRow("hidden_file") << ".env" << QByteArray("ours") << 404;
        QTest::newRow("hidden_folder") << ".git/config" << QByteArray("ours") << 404;
    }

    void requests_without_the_secret_are_refused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, secret);
        QFETCH(int, status);
        const QByteArray text = "private words";
        for (const QString &file :
             {QStringLiteral("secret.html"), QStringLiteral(".env"), QStringLiteral(".git/config")})
            QVERIFY(WriteFile(pages.filePath(file), text));
        const Served served = Serve(*container, pages.path());
        QVERIFY2(served.origin.isValid(), qPrintable(served.error));
        QCOMPARE(Fetch(PageAddress(served.origin, QStringLiteral("secret.html")), container->Secret()).body, text);

        const Reply reply = Fetch(PageAddress(served.origin, name), secret == "ours" ? container->Secret() : secret);
        QCOMPARE(reply.status, status);
        QVERIFY(!reply.body.contains(text));
    }

    void jsp_syntax_error_shows_the_error_page()
    {
        QVERIFY(
            WriteFile(pages.filePath(QStringLiteral("broken.tmp.jsp")), "<html><body><% int x = ; %></body></html>\n"));
        const Served served = Serve(*container, pages.path());
        QVERIFY2(served.origin.isValid(), qPrintable(served.error));
        const Reply reply = Fetch(PageAddress(served.origin, QStringLiteral("broken.tmp.jsp")), container->Secret());
        QCOMPARE(reply.status, 500);
        QVERIFY2(reply.body.contains("HTTP Status 500"), reply.body.constData());
        QVERIFY2(reply.body.contains("JasperException"), reply.body.constData());
    }

    void servlet_answers_its_new_code_after_a_compile()
    {
        QTemporaryDir application;
        QCOMPARE(MakeGreetingJar(application.path()), QString());
        QCOMPARE(CompileServlet(application.path(), 1), QString());
        QVERIFY(WriteFile(application.filePath(QStringLiteral("pages/list.tmp.jsp")), Answer42));
        QCOMPARE(WebApplicationRoot(application.filePath(QStringLiteral("pages/list.jsp"))), application.path());

        Served served = Serve(*container, application.path());
        QVERIFY2(served.origin.isValid(), qPrintable(served.error));
        QVERIFY(served.origin != Serve(*container, pages.path()).origin);
        const QUrl servlet = served.origin.resolved(QUrl(QStringLiteral("hello")));
        QCOMPARE(Fetch(servlet, container->Secret()).body, QByteArray("from the jar 1"));
        const QUrl page = AddressInRoot(served.origin, application.path(),
                                        application.filePath(QStringLiteral("pages/list.tmp.jsp")));
        QVERIFY(Fetch(page, container->Secret()).body.contains("42"));

        QCOMPARE(CompileServlet(application.path(), 2), QString());
        served = Serve(*container, application.path());
        QCOMPARE(Fetch(servlet, container->Secret()).body, QByteArray("from the jar 2"));
    }

    void missing_package_is_said_without_a_start()
    {
        QTemporaryDir empty;
        ServletContainer::Options options = TestOptions();
        options.libraryFolder = empty.path();
        ServletContainer missing(options);
        for (int request = 0; request < 2; ++request) {
            const Served served = Serve(missing, pages.path());
            QVERIFY(served.answered);
            QVERIFY(served.origin.isEmpty());
            QVERIFY2(served.error.contains(QLatin1String("libtomcat9-java is not installed")),
                     qPrintable(served.error));
        }
        QCOMPARE(missing.CurrentState(), ServletContainer::State::Failed);
        QVERIFY(missing.Status().startsWith(QLatin1String("JSP is shown as text: ")));
        QCOMPARE(missing.ProcessId(), 0);
    }

    void ended_container_starts_again_at_the_next_request()
    {
        ServletContainer owner(TestOptions());
        QVERIFY(WriteFile(pages.filePath(QStringLiteral("index.tmp.jsp")), Answer42));
        QVERIFY(Serve(owner, pages.path()).origin.isValid());
        const qint64 first = owner.ProcessId();
        ::kill(static_cast<pid_t>(first), SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(owner.CurrentState(), ServletContainer::State::Stopped, AnswerMilliseconds);
        QVERIFY2(owner.Status().contains(QLatin1String("next preview starts it again")), qPrintable(owner.Status()));

        const Served served = Serve(owner, pages.path());
        QVERIFY2(served.origin.isValid(), qPrintable(served.error));
        QVERIFY(owner.ProcessId() != first);
        QVERIFY(Fetch(PageAddress(served.origin, QStringLiteral("index.tmp.jsp")), owner.Secret()).body.contains("42"));
    }

    void page_that_never_ends_stops_the_container()
    {
        ServletContainer::Options options = TestOptions();
        options.requestSeconds = 2;
        ServletContainer owner(options);
        QVERIFY(
            WriteFile(pages.filePath(QStringLiteral("loop.tmp.jsp")), "<% while (System.nanoTime() != 0) { } %>\n"));
        const Served served = Serve(owner, pages.path());
        QVERIFY2(served.origin.isValid(), qPrintable(served.error));
        const Reply reply = Fetch(PageAddress(served.origin, QStringLiteral("loop.tmp.jsp")), owner.Secret());
        QCOMPARE(reply.status, 0);
        QTRY_COMPARE_WITH_TIMEOUT(owner.CurrentState(), ServletContainer::State::Stopped, AnswerMilliseconds);

        QVERIFY(WriteFile(pages.filePath(QStringLiteral("index.tmp.jsp")), Answer42));
        const Served again = Serve(owner, pages.path());
        QVERIFY2(again.origin.isValid(), qPrintable(again.error));
        QVERIFY(Fetch(PageAddress(again.origin, QStringLiteral("index.tmp.jsp")), owner.Secret()).body.contains("42"));
    }

    void container_ends_with_its_owner()
    {
        const ServletContainer::Options options = TestOptions();
        auto owner = std::make_unique<ServletContainer>(options);
        QVERIFY(Serve(*owner, pages.path()).origin.isValid());
        const qint64 id = owner->ProcessId();
        const QString work = options.workFolder;
        QVERIFY(QFileInfo(work).isDir());
        owner.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!Running(id), 5000);
        QVERIFY(!QFileInfo::exists(work));
    }

    void killed_owner_leaves_no_container()
    {
        QProcess owner;
        owner.start(QStringLiteral(CONTAINER_OWNER), {QStringLiteral(KORVEL_CONTAINER_JAR), pages.path()});
        QVERIFY(owner.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(owner.canReadLine(), AnswerMilliseconds);
        const QList<QByteArray> words = owner.readLine().trimmed().split(' ');
        QCOMPARE(words.size(), 2);
        QVERIFY2(words.at(1).startsWith("http://127.0.0.1:"), words.at(1).constData());
        const qint64 id = words.at(0).toLongLong();
        QVERIFY(Running(id));
        owner.kill();
        QVERIFY(owner.waitForFinished());
        QTRY_VERIFY_WITH_TIMEOUT(!Running(id), 5000);
    }
};

QTEST_GUILESS_MAIN(tst_ServletContainer)
#include "tst_ServletContainer.moc"
