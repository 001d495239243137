#include "frame/Application.h"
#include "document/EditBuffer.h"
#include "support/DocumentWindows.h"
#include "support/ExternalTool.h"
#include "support/ModalAnswer.h"
#include "wizard/JavaClassGenerator.h"
#include "wizard/frmNewFile.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

// The New File dialog opened and typed into through a real X server on a French keyboard,
// where every digit takes Shift and the unshifted keys give punctuation and accented letters.
class tst_frmNewFileX11 : public QObject {
    Q_OBJECT

    static bool Xdotool(const QStringList &arguments) { return RunTool(QStringLiteral("xdotool"), arguments, QString()).ok; }
    static bool TypeKeys(const QString &text)
    {
        return Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    }
    static void TypeClassName(frmNewFile *dialog);

private Q_SLOTS:
    void initTestCase();
    void class_name_typed_after_ctrl_n();
};

void tst_frmNewFileX11::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server (xvfb-run)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is needed");
    QVERIFY(RunTool(QStringLiteral("setxkbmap"), {QStringLiteral("fr")}, QString()).ok);
    const ToolRun query = RunTool(QStringLiteral("setxkbmap"), {QStringLiteral("-query")}, QString());
    QVERIFY(query.output.contains(QRegularExpression(QStringLiteral("layout:\\s+fr\\b"))));
}

// Shifted digits and "." go in, "&", "é" and "-" (unshifted keys here) are discarded; the
// leading digit is refused with its message and selected, and typing replaces it.
void tst_frmNewFileX11::TypeClassName(frmNewFile *dialog)
{
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    dialog->txtClass()->setFocus();
    QTRY_VERIFY(dialog->txtClass()->hasFocus());
    QVERIFY(TypeKeys(QStringLiteral("1&Hé-l.x2")));
    QTRY_COMPARE(dialog->txtClass()->text(), QStringLiteral("1Hl.x2"));

    QString shown;
    AnswerMessageBox(QMessageBox::Ok, &shown);
    QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    QTRY_COMPARE(shown, QStringLiteral("Class name cannot begin with a number!"));
    QTRY_COMPARE(dialog->txtClass()->selectedText(), QStringLiteral("1"));
    QVERIFY(dialog->isVisible());
    QVERIFY(TypeKeys(QStringLiteral("Z")));
    QTRY_COMPARE(dialog->txtClass()->text(), QStringLiteral("ZHl.x2"));
    QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
}

void tst_frmNewFileX11::class_name_typed_after_ctrl_n()
{
    MainWindowFixture fixture;
    fixture.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    bool driven = false;
    WhenModal<frmNewFile>([&](frmNewFile *dialog) {
        TypeClassName(dialog);
        driven = !QTest::currentTestFailed();
        if (!driven)
            dialog->reject(); // a failed step must not leave the dialog waiting
    });
    QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+n")}));
    QTRY_COMPARE(Application::Current().Documents().All().size(), 1);
    QVERIFY(driven);

    JavaClassFields fields;
    fields.className = QStringLiteral("ZHl.x2");
    const GeneratedDocument expected = GenerateJavaClass(fields, {false, QStringLiteral("\t")});
    const frmPad *document = Application::Current().Documents().All().constFirst();
    QCOMPARE(document->Buffer().Text(), expected.text);
    QCOMPARE(document->Buffer().SelStart(), expected.caret);
}

QTEST_MAIN(tst_frmNewFileX11)
#include "tst_frmNewFileX11.moc"
