#include "platform/modAPI.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Another user's id for folders planted as root: nobody's.
constexpr uid_t OtherUser = 65534;

mode_t Mode(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

// The private folder for untitled previews and run scripts: made private, and never used when
// someone else could have put files in it.
class tst_PerUserTempFolder : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> runtime; // a fresh one per test row
    QString folder; // where the program looks: $XDG_RUNTIME_DIR/korvel
    QByteArray savedRuntime;

private Q_SLOTS:
    void init();
    void cleanup();
    void missing_folder_is_made_private();
    void unsafe_folder_is_refused_data();
    void unsafe_folder_is_refused();
};

void tst_PerUserTempFolder::init()
{
    runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(runtime->isValid());
    savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    folder = runtime->path() + QStringLiteral("/korvel");
}

void tst_PerUserTempFolder::cleanup()
{
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    ::chmod(QFile::encodeName(folder).constData(), 0700); // so the temporary folder can go
    runtime.reset();
}

void tst_PerUserTempFolder::missing_folder_is_made_private()
{
    QCOMPARE(modAPI::PerUserTempFolder(false), QString());
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(modAPI::PerUserTempFolder(true), folder + QLatin1Char('/'));
    QCOMPARE(Mode(folder), mode_t(0700));
    QCOMPARE(modAPI::PerUserTempFolder(false), folder + QLatin1Char('/'));
    modAPI::RemovePerUserTempFolderIfEmpty();
    QVERIFY(!QFileInfo::exists(folder));
}

void tst_PerUserTempFolder::unsafe_folder_is_refused_data()
{
    QTest::addColumn<QString>("plant");
    QTest::newRow("open_to_others_0755") << "0755";
    QTest::newRow("writable_by_all_0777") << "0777";
    QTest::newRow("group_readable_0750") << "0750";
    QTest::newRow("owned_by_another_user") << "other user";
    QTest::newRow("symlink_to_a_private_folder") << "symlink";
    QTest::newRow("plain_file") << "file";
}

void tst_PerUserTempFolder::unsafe_folder_is_refused()
{
    QFETCH(QString, plant);
    const QByteArray native = QFile::encodeName(folder);
    if (plant == u"symlink") {
        const QString target = runtime->path() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkdir(target));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0700) == 0);
        QVERIFY(QFile::link(target, folder));
    } else if (plant == u"file") {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(::mkdir(native.constData(), 0700) == 0);
        if (plant == u"other user") {
            if (::geteuid() != 0)
                QSKIP("planting another user's folder needs root");
            QVERIFY(::chown(native.constData(), OtherUser, OtherUser) == 0);
        } else {
            QVERIFY(::chmod(native.constData(), plant.toUInt(nullptr, 8)) == 0);
        }
    }
    const mode_t before = Mode(folder);

    QCOMPARE(modAPI::PerUserTempFolder(true), QString());
    QCOMPARE(modAPI::PerUserTempFolder(false), QString());
    // Refused means left as it was: neither taken over nor removed, empty as it is.
    modAPI::RemovePerUserTempFolderIfEmpty();
    QVERIFY(QFileInfo(folder).isSymLink() || QFileInfo::exists(folder));
    QCOMPARE(Mode(folder), before);
}

QTEST_GUILESS_MAIN(tst_PerUserTempFolder)
#include "tst_PerUserTempFolder.moc"
