#include "document/EditBuffer.h"
#include "platform/PathEncoding.h"
#include "settings/RecentFiles.h"
#include "support/DocumentWindows.h"
#include "support/MessageBoxWatch.h"
#include "support/RawFiles.h"

#include <QAction>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <sys/xattr.h>

// File names whose bytes are not UTF-8, through the opener, the document, the save and the
// recent list of a real editor window.
class tst_RawFileNames : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;
    // "caf\xff.java" beside the name Qt would make of it, which holds other text.
    QByteArray folder, raw, lookalike;

private Q_SLOTS:
    void init();
    void cleanup() { fixture.reset(); }
    void name_opens_and_saves_byte_for_byte();
    void name_comes_back_from_the_recent_list();
};

void tst_RawFileNames::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    folder = modAPI::EncodeFileName(fixture->environment.Folder()) + "caf\xc3\xa9 \xe9/";
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
    raw = folder + "caf\xff.java";
    lookalike = folder + "caf\xef\xbf\xbd.java";
    QVERIFY(WriteBytes(raw, "class Raw {}\n"));
    QVERIFY(WriteBytes(lookalike, "class Lookalike {}\n"));
}

void tst_RawFileNames::name_opens_and_saves_byte_for_byte()
{
    const QString path = modAPI::DecodeFileName(raw);
    MessageBoxWatch boxes;
    frmPad *document = OpenFile(path);
    QCOMPARE(boxes.texts, QStringList());
    QVERIFY(document != nullptr);
    QCOMPARE(document->Caption(), path);
    QCOMPARE(document->Text1()->toPlainText(), QStringLiteral("class Raw {}"));

    // What a save killed before its rename left, marked as ours: the next save clears it.
    QVERIFY(WriteBytes(raw + ".Ab12Cd", "half"));
    QCOMPARE(::setxattr(QByteArray(raw + ".Ab12Cd").constData(), "user.korvel.saving", "caf\xff.java", 9, 0), 0);
    document->Buffer().SetSelStart(0);
    document->Buffer().ReplaceSelection(QStringLiteral("public "));
    QVERIFY(document->Save());
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(ReadBytes(raw), QByteArray("public class Raw {}\n"));
    QCOMPARE(ReadBytes(lookalike), QByteArray("class Lookalike {}\n"));
    QCOMPARE(FolderEntries(folder), QList<QByteArray>({"caf\xef\xbf\xbd.java", "caf\xff.java"}));

    // The look-alike is another file, with a document of its own.
    QCOMPARE(OpenFile(path), document);
    frmPad *other = OpenFile(modAPI::DecodeFileName(lookalike));
    QVERIFY(other != nullptr && other != document);
    QCOMPARE(other->Text1()->toPlainText(), QStringLiteral("class Lookalike {}"));
}

void tst_RawFileNames::name_comes_back_from_the_recent_list()
{
    const QString path = modAPI::DecodeFileName(raw);
    MessageBoxWatch boxes;
    frmPad *document = OpenFile(path);
    QCOMPARE(boxes.texts, QStringList());
    QVERIFY(document != nullptr);
    QCOMPARE(RecentFileEntries().value(0), path);
    // The settings file stays UTF-8 text that any reader takes.
    const QString settingsPath = fixture->environment.SettingsPath();
    QTRY_VERIFY(fixture->environment.ReadFile(settingsPath).contains("RecentFile1=file://"));
    QVERIFY(fixture->environment.ReadFile(settingsPath).isValidUtf8());

    document->Unload();
    QVERIFY(fixture->program.Documents().IsEmpty());
    QAction *first = fixture->window.Menus().Action(QStringLiteral("mnuRecentFile(1)"));
    QVERIFY(first != nullptr && first->isVisible());
    first->trigger();
    frmPad *reopened = fixture->program.Documents().WithFile(path);
    QVERIFY(reopened != nullptr);
    QCOMPARE(reopened->Text1()->toPlainText(), QStringLiteral("class Raw {}"));
}

QTEST_MAIN(tst_RawFileNames)
#include "tst_RawFileNames.moc"
