#include "app/frmAbout.h"
#include "color/ColourPick.h"
#include "color/frmColor.h"
#include "find/frmFind.h"
#include "javatools/frmCompile.h"
#include "javatools/frmRunApp.h"
#include "javatools/frmViewApplet.h"
#include "options/frmOptions.h"
#include "wizard/frmNewFile.h"
#include "support/DocumentWindows.h"

#include <QAccessible>
#include <QtTest>

#include <memory>

namespace {

// The roles of the controls a user works with; their containers and labels are left out.
bool IsControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

// The shown controls of window that a screen reader could not name, as class and object name.
QStringList Unnamed(QWidget *window)
{
    QStringList unnamed;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(widget);
        if (reader == nullptr || !IsControl(reader->role()))
            continue;
        if (reader->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName());
    }
    return unnamed;
}

} // namespace

// Every control of the frame, of a document in each environment and of each dialog has a
// name for screen readers.
class tst_AccessibleNames : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;

private Q_SLOTS:
    void init();
    void cleanup();
    void frame_and_documents();
    void dialogs();
};

void tst_AccessibleNames::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture->window));
}

void tst_AccessibleNames::cleanup()
{
    fixture.reset();
}

void tst_AccessibleNames::frame_and_documents()
{
    QCOMPARE(Unnamed(&fixture->window), QStringList());
    for (const DocumentEnvironment environment :
         {DocumentEnvironment::Text, DocumentEnvironment::Java, DocumentEnvironment::Web}) {
        ShowUntitledDocument(environment);
        QCOMPARE(Unnamed(&fixture->window), QStringList());
    }
}

void tst_AccessibleNames::dialogs()
{
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Java);
    frmFind *find = frmFind::Start(*document, FindMode::Replace);
    QCOMPARE(Unnamed(find), QStringList());
    find->close();

    ColourPick pick{QString()};
    const std::unique_ptr<QDialog> windows[] = {
        std::make_unique<frmAbout>(&fixture->window), std::make_unique<frmOptions>(&fixture->window),
        std::make_unique<frmNewFile>(&fixture->window), std::make_unique<frmColor>(pick, &fixture->window),
        std::make_unique<frmRunApp>(document, &fixture->window), std::make_unique<frmViewApplet>(document, &fixture->window),
        std::make_unique<frmCompile>(&fixture->window)};
    for (const std::unique_ptr<QDialog> &window : windows) {
        window->show();
        QCOMPARE(Unnamed(window.get()), QStringList());
        window->hide();
    }
}

QTEST_MAIN(tst_AccessibleNames)
#include "tst_AccessibleNames.moc"
