#include "frame/Application.h"
#include "frame/FileOpener.h"
#include "app/frmMain.h"
#include "frame/modAction.h"
#include "document/EditBuffer.h"
#include "editor/OpenDocuments.h"
#include "editor/frmPad.h"
#include "support/TestEnvironment.h"

#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

// The shared commands act on whichever document is active, not on the one that asks.
class tst_modAction : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<Application> program;
    std::unique_ptr<frmMain> window;

    frmPad *NewDocument(const QString &text) { return NewUntitledDocument(DocumentEnvironment::Text, text); }

private Q_SLOTS:
    void init();
    void cleanup();
    void commands_follow_the_active_document();
    void nothing_happens_without_a_document();
};

void tst_modAction::init()
{
    environment = std::make_unique<TestEnvironment>();
    program = std::make_unique<Application>();
    window = std::make_unique<frmMain>();
    window->Load({});
    window->show();
}

void tst_modAction::cleanup()
{
    for (frmPad *document : Application::Current().Documents().All())
        document->SetModified(false);
    window.reset();
    program.reset();
    environment.reset();
}

void tst_modAction::commands_follow_the_active_document()
{
    frmPad *first = NewDocument(QStringLiteral("package com.example;\nclass First {}"));
    frmPad *second = NewDocument(QStringLiteral("public class Second extends First {"));
    QCOMPARE(ActiveDocument(), second);
    QCOMPARE(FindClassName(), QStringLiteral("Second"));
    QCOMPARE(QualifiedClassName(), QStringLiteral("Second"));

    window->Workspace()->setActiveSubWindow(first->SubWindow());
    QCOMPARE(ActiveDocument(), first);
    QCOMPARE(FindPackageName(true), QStringLiteral("com.example."));
    QCOMPARE(QualifiedClassName(), QStringLiteral("com.example.First"));

    first->Buffer().SetSelection(0, 7);
    SendEditMessage(EditCommand::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("package"));
    window->Workspace()->setActiveSubWindow(second->SubWindow());
    second->Buffer().SetSelStart(0);
    SendEditMessage(EditCommand::Paste);
    QCOMPARE(second->Buffer().Mid(0, 8), QStringLiteral("packagep"));
    QCOMPARE(SendEditMessage(EditCommand::CanUndo), 1);
    SendEditMessage(EditCommand::Undo);
    QCOMPARE(second->Buffer().Mid(0, 6), QStringLiteral("public"));
    SendEditMessage(EditCommand::EmptyUndo);
    QCOMPARE(SendEditMessage(EditCommand::CanUndo), 0);
    QVERIFY(first->Buffer().CanUndo() == false); // the other document was never touched
}

void tst_modAction::nothing_happens_without_a_document()
{
    QCOMPARE(ActiveDocument(), nullptr);
    QCOMPARE(SendEditMessage(EditCommand::CanUndo), 0);
    QCOMPARE(FindClassName(), QString());
    window->Menus().Action("mnuFileSave")->trigger(); // the toolbar's Save without a document does nothing
}

QTEST_MAIN(tst_modAction)
#include "tst_modAction.moc"
