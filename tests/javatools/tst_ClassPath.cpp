#include "javatools/ClassPath.h"
#include "javatools/JarDirectory.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Debian's servlet API jar, a real archive that holds javax/servlet/.
const QString ServletJar = QStringLiteral("/usr/share/java/servlet-api.jar");

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The class path of a compile and a run, built from real folders and jars.
class tst_ClassPath : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> environment;
    QByteArray originalHome;

    QString Folder() const { return environment->Folder(); }
    QString Make(const QString &name, const QByteArray &bytes = "x") const { return environment->WriteFile(name, bytes); }
    QString MakeFolder(const QString &name) const
    {
        QDir().mkpath(Folder() + name);
        return Folder() + name;
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void entries_in_order_each_once_when_present();
    void folder_jars_in_name_order_data();
    void folder_jars_in_name_order();
    void servlet_api_added_when_nothing_holds_it_data();
    void servlet_api_added_when_nothing_holds_it();
    void imports_servlet_api_data();
    void imports_servlet_api();
    void colon_in_a_path();
    void program_sources_read_setting_and_environment();
    void jar_directory_data();
    void jar_directory();
    void jar_reader_never_waits_on_a_fifo();
};

void tst_ClassPath::initTestCase()
{
    QVERIFY2(QFile::exists(ServletJar), "the tests need Debian's libservlet-api-java");
    originalHome = qgetenv("HOME");
}

void tst_ClassPath::init()
{
    environment = std::make_unique<TestEnvironment>();
}

void tst_ClassPath::cleanup()
{
    qputenv("HOME", originalHome);
    environment.reset();
}

void tst_ClassPath::entries_in_order_each_once_when_present()
{
    const QString web = MakeFolder(QStringLiteral("web"));
    const QString root = MakeFolder(QStringLiteral("web/src")) + QLatin1Char('/');
    const QString source = Make(QStringLiteral("web/src/com/ex/Hello.java"), "package com.ex;");
    MakeFolder(QStringLiteral("web/WEB-INF/classes"));
    const QString libB = Make(QStringLiteral("web/WEB-INF/lib/b.jar"));
    const QString libA = Make(QStringLiteral("web/WEB-INF/lib/a.jar"));
    Make(QStringLiteral("web/WEB-INF/lib/notes.txt"));
    MakeFolder(QStringLiteral("web/WEB-INF/lib/folder.jar")); // a folder, not a jar
    MakeFolder(QStringLiteral("home"));
    qputenv("HOME", QFile::encodeName(Folder() + QStringLiteral("home")));
    const QString homeJar = Make(QStringLiteral("home/lib/tools.jar"));
    const QString relative = MakeFolder(QStringLiteral("web/src/generated"));
    const QString settingJar = Make(QStringLiteral("setting.jar"));
    const QString environmentJar = Make(QStringLiteral("environment.jar"));
    const QString environmentFolder = MakeFolder(QStringLiteral("environment classes"));

    ClassPathSources sources;
    sources.packageRoot = root;
    sources.sourcePath = source;
    sources.sourceText = QStringLiteral("package com.ex;\r\npublic class Hello {}");
    // Missing entries, empty ones and repeats of earlier ones drop out.
    sources.setting = QStringLiteral("~/lib/*::") + settingJar + QStringLiteral(":missing.jar:generated:") + libA;
    sources.environment = QStringLiteral(".:") + environmentJar + QLatin1Char(':') + environmentFolder
                          + QStringLiteral(":") + settingJar + QStringLiteral(":~/lib/tools.jar");
    sources.servletApiJars = {ServletJar};
    const QStringList expected{root.chopped(1),  web + QStringLiteral("/WEB-INF/classes"),
                               libA,             libB,
                               homeJar,          settingJar,
                               relative,         environmentJar,
                               environmentFolder};
    QCOMPARE(BuildClassPath(sources), expected);
    QCOMPARE(JoinedClassPath({QStringLiteral("/a"), QStringLiteral("/b c")}), QStringLiteral("/a:/b c"));
}

void tst_ClassPath::folder_jars_in_name_order_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("absolute_folder") << "<folder>/*";
    QTest::newRow("relative_to_the_package_root") << "jars/*";
}

void tst_ClassPath::folder_jars_in_name_order()
{
    QFETCH(QString, entry);
    const QString root = MakeFolder(QStringLiteral("root")) + QLatin1Char('/');
    const QString source = Make(QStringLiteral("root/Foo.java"));
    const QStringList jars{Make(QStringLiteral("root/jars/B.JAR")), Make(QStringLiteral("root/jars/a.jar")),
                           Make(QStringLiteral("root/jars/b.jar"))};
    Make(QStringLiteral("root/jars/c.zip"));
    ClassPathSources sources;
    sources.packageRoot = root;
    sources.sourcePath = source;
    sources.setting = QString(entry).replace(QStringLiteral("<folder>"), root + QStringLiteral("jars"));
    QCOMPARE(BuildClassPath(sources), QStringList{root.chopped(1)} + jars);
}

void tst_ClassPath::servlet_api_added_when_nothing_holds_it_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("holder"); // where an earlier entry holds javax.servlet: "", "lib", "folder"
    QTest::addColumn<bool>("added");
    const QString servlet = QStringLiteral("import javax.servlet.http.*;\r\npublic class S extends HttpServlet {}");
    QTest::newRow("import_and_nothing_holds_it") << servlet << "" << true;
    QTest::newRow("no_import") << "public class S {}" << "" << false;
    QTest::newRow("web_application_jar_holds_it") << servlet << "lib" << false;
    QTest::newRow("setting_folder_holds_it") << servlet << "folder" << false;
}

void tst_ClassPath::servlet_api_added_when_nothing_holds_it()
{
    QFETCH(QString, text);
    QFETCH(QString, holder);
    QFETCH(bool, added);
    const QString root = MakeFolder(QStringLiteral("app/WEB-INF/classes")) + QLatin1Char('/');
    const QString source = Make(QStringLiteral("app/WEB-INF/classes/S.java"));
    ClassPathSources sources;
    sources.packageRoot = root;
    sources.sourcePath = source;
    sources.sourceText = text;
    sources.servletApiJars = {ServletJar, Folder() + QStringLiteral("missing-jsp-api.jar")};
    QStringList expected{root.chopped(1)};
    if (holder == QStringLiteral("lib")) {
        const QString jar = Make(QStringLiteral("app/WEB-INF/lib/servlet.jar"), ReadAll(ServletJar));
        expected.append(jar);
    } else if (holder == QStringLiteral("folder")) {
        const QString classes = MakeFolder(QStringLiteral("api"));
        Make(QStringLiteral("api/javax/servlet/Servlet.class"));
        sources.setting = classes;
        expected.append(classes);
    }
    if (added)
        expected.append(ServletJar);
    QCOMPARE(BuildClassPath(sources), expected);
}

void tst_ClassPath::imports_servlet_api_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("imports");
    QTest::newRow("package_on_demand") << "import javax.servlet.*;" << true;
    QTest::newRow("single_type") << "import java.io.*;\r\nimport javax.servlet.http.HttpServlet;" << true;
    QTest::newRow("static_member") << "import static javax.servlet.http.HttpServletResponse.SC_OK;" << true;
    QTest::newRow("blanks_around_dots") << "import  javax . servlet .*;" << true;
    QTest::newRow("jsp_tag_handler") << "import javax.servlet.jsp.tagext.*;" << true;
    QTest::newRow("other_package_with_that_start") << "import javax.servletx.Foo;" << false;
    QTest::newRow("named_without_import") << "// see javax.servlet.Servlet" << false;
    QTest::newRow("swing") << "import javax.swing.*;" << false;
}

void tst_ClassPath::imports_servlet_api()
{
    QFETCH(QString, text);
    QFETCH(bool, imports);
    QCOMPARE(ImportsServletApi(text), imports);
}

void tst_ClassPath::colon_in_a_path()
{
    // A class path splits at ":": the package root becomes the folder javac runs in, and
    // another entry that holds one cannot be given at all.
    const QString root = MakeFolder(QStringLiteral("a:b")) + QLatin1Char('/');
    const QString source = Make(QStringLiteral("a:b/Foo.java"));
    const QString plain = Make(QStringLiteral("plain.jar"));
    ClassPathSources sources;
    sources.packageRoot = root;
    sources.sourcePath = source;
    sources.setting = plain;
    sources.environment = QStringLiteral("*");
    Make(QStringLiteral("a:b/local.jar"));
    QCOMPARE(BuildClassPath(sources), (QStringList{QStringLiteral("."), plain}));
}

void tst_ClassPath::program_sources_read_setting_and_environment()
{
    const QByteArray original = qgetenv("CLASSPATH");
    qputenv("CLASSPATH", "/env/a:/env/b");
    SettingsStore::Program().SaveSetting(QStringLiteral("Java"), QStringLiteral("ClassPath"), QStringLiteral("~/lib/*"));
    const ClassPathSources sources
        = ProgramClassPathSources(QStringLiteral("/src/"), QStringLiteral("/src/Foo.java"), QStringLiteral("text"));
    qputenv("CLASSPATH", original);
    QCOMPARE(sources.packageRoot, QStringLiteral("/src/"));
    QCOMPARE(sources.sourcePath, QStringLiteral("/src/Foo.java"));
    QCOMPARE(sources.sourceText, QStringLiteral("text"));
    QCOMPARE(sources.setting, QStringLiteral("~/lib/*"));
    QCOMPARE(sources.environment, QStringLiteral("/env/a:/env/b"));
    QCOMPARE(sources.servletApiJars,
             (QStringList{QStringLiteral("/usr/share/java/servlet-api.jar"), QStringLiteral("/usr/share/java/jsp-api.jar")}));
}

void tst_ClassPath::jar_directory_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<bool>("holds");
    const QByteArray jar = ReadAll(ServletJar);
    QTest::newRow("jar_holds_the_folder") << jar << QByteArray("javax/servlet/") << true;
    QTest::newRow("jar_without_the_folder") << jar << QByteArray("javax/swing/") << false;
    QTest::newRow("bytes_before_the_archive") << QByteArray(4096, '#') + jar << QByteArray("javax/servlet/") << true;
    // The central directory sits at the end: without its last half nothing is read.
    QTest::newRow("cut_short") << jar.left(jar.size() / 2) << QByteArray("javax/") << false;
    QTest::newRow("end_record_only") << jar.right(22) << QByteArray("javax/") << false;
    QTest::newRow("empty_file") << QByteArray() << QByteArray("javax/") << false;
    QTest::newRow("not_an_archive") << QByteArray(100000, 'P') << QByteArray("javax/") << false;
    // An end record that claims a directory larger than the file before it.
    QTest::newRow("directory_larger_than_file")
        << QByteArray("PK\x05\x06\0\0\0\0\1\0\1\0\xff\xff\0\0\0\0\0\0\0\0", 22) << QByteArray("javax/") << false;
    // One entry whose name runs past the directory's end.
    QTest::newRow("name_past_the_directory")
        << QByteArray("PK\x01\x02", 4) + QByteArray(24, '\0') + QByteArray("\xff\x0f", 2) + QByteArray(16, '\0')
               + QByteArray("PK\x05\x06\0\0\0\0\1\0\1\0\x2e\0\0\0\0\0\0\0\0\0", 22)
        << QByteArray("javax/") << false;
}

void tst_ClassPath::jar_directory()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, folder);
    QFETCH(bool, holds);
    QCOMPARE(JarHoldsFolder(Make(QStringLiteral("test.jar"), bytes), folder), holds);
}

void tst_ClassPath::jar_reader_never_waits_on_a_fifo()
{
    const QString fifo = Folder() + QStringLiteral("planted.jar");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!JarHoldsFolder(fifo, "javax/"));
    QVERIFY(!JarHoldsFolder(MakeFolder(QStringLiteral("folder.jar")), "javax/"));
    QVERIFY(clock.elapsed() < 5000);
    // Nor does the class path list it among a folder's jars.
    ClassPathSources sources;
    sources.packageRoot = Folder();
    sources.sourcePath = Folder() + QStringLiteral("Foo.java");
    sources.setting = Folder() + QStringLiteral("*");
    QCOMPARE(BuildClassPath(sources), QStringList{QDir::cleanPath(Folder())});
}

QTEST_MAIN(tst_ClassPath)
#include "tst_ClassPath.moc"
