#include "javatools/frmViewApplet.h"

#include "frame/Application.h"
#include "frame/FileOpener.h"
#include "widgets/PointerGuard.h"
#include "settings/modUtility.h"
#include "document/DocumentFile.h"
#include "document/EditBuffer.h"
#include "editor/frmPad.h"
#include "javatools/AppletPage.h"
#include "document/modJava.h"
#include "platform/DefaultHandler.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString Korvel = QStringLiteral("Korvel");

QLineEdit *Box(QWidget *owner, const char *name, const QString &text = QString())
{
    auto *box = new QLineEdit(text, owner);
    box->setObjectName(QLatin1String(name));
    return box;
}

QPushButton *Button(QWidget *owner, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, owner);
    button->setObjectName(QLatin1String(name));
    // Enter belongs to the boxes, which press OK or Add themselves.
    button->setAutoDefault(false);
    return button;
}

bool IsAsciiDigit(QChar typed)
{
    return typed >= QLatin1Char('0') && typed <= QLatin1Char('9');
}

bool IsAsciiLetter(QChar typed)
{
    return (typed >= QLatin1Char('a') && typed <= QLatin1Char('z')) || (typed >= QLatin1Char('A') && typed <= QLatin1Char('Z'));
}

} // namespace

frmViewApplet::frmViewApplet(frmPad *document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      txtClass(Box(this, "txtClass")), txtArchive(Box(this, "txtArchive")),
      txtWidth(Box(this, "txtWidth", QStringLiteral("300"))), txtHeight(Box(this, "txtHeight", QStringLiteral("300"))),
      txtName(Box(this, "txtName")), txtValue(Box(this, "txtValue")), cmdAdd(Button(this, "cmdAdd", QStringLiteral("Add"))),
      cmdRemove(Button(this, "cmdRemove", QStringLiteral("Remove"))), lstParameters(new QListWidget(this)),
      cmdOK(Button(this, "cmdOK", QStringLiteral("OK"))), cmdEdit(Button(this, "cmdEdit", QStringLiteral("Edit HTML File"))),
      cmdCancel(Button(this, "cmdCancel", QStringLiteral("Cancel")))
{
    setObjectName(QStringLiteral("frmViewApplet"));
    setWindowTitle(QStringLiteral("View Applet"));
    BuildControls();
    Load(document);

    for (QLineEdit *box : {txtClass, txtArchive, txtWidth, txtHeight}) {
        connect(box, &QLineEdit::textChanged, this, [this] { PageChanged = true; });
        connect(box, &QLineEdit::returnPressed, cmdOK, &QPushButton::click);
    }
    for (QLineEdit *box : {txtName, txtValue})
        connect(box, &QLineEdit::returnPressed, this, &frmViewApplet::Add);
    connect(txtName, &QLineEdit::textChanged, this, [this](const QString &name) { cmdAdd->setEnabled(!name.isEmpty()); });
    connect(lstParameters, &QListWidget::itemSelectionChanged, this,
            [this] { cmdRemove->setEnabled(!lstParameters->selectedItems().isEmpty()); });
    connect(cmdAdd, &QPushButton::clicked, this, &frmViewApplet::Add);
    connect(cmdRemove, &QPushButton::clicked, this, &frmViewApplet::Remove);
    connect(cmdOK, &QPushButton::clicked, this, &frmViewApplet::OK);
    connect(cmdEdit, &QPushButton::clicked, this, &frmViewApplet::EditPage);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmViewApplet::Show(frmPad *document)
{
    frmViewApplet dialog(document, Application::Current().DialogOwner());
    dialog.exec();
}

void frmViewApplet::BuildControls()
{
    auto *properties = new QGroupBox(QStringLiteral("Applet Properties"), this);
    properties->setObjectName(QStringLiteral("Frame2"));
    auto *fields = new QFormLayout(properties);
    fields->addRow(QStringLiteral("Class Name"), txtClass);
    fields->addRow(QStringLiteral("Archive"), txtArchive);
    fields->addRow(QStringLiteral("Width"), txtWidth);
    fields->addRow(QStringLiteral("Height"), txtHeight);
    txtWidth->setAlignment(Qt::AlignRight);
    txtHeight->setAlignment(Qt::AlignRight);

    auto *parameters = new QGroupBox(QStringLiteral("Parameters"), this);
    parameters->setObjectName(QStringLiteral("Frame3"));
    auto *entry = new QFormLayout;
    entry->addRow(QStringLiteral("Name"), txtName);
    entry->addRow(QStringLiteral("Value"), txtValue);
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(cmdAdd);
    listButtons->addWidget(cmdRemove);
    auto *parameterColumn = new QVBoxLayout(parameters);
    parameterColumn->addLayout(entry);
    parameterColumn->addLayout(listButtons);
    parameterColumn->addWidget(lstParameters);
    lstParameters->setObjectName(QStringLiteral("lstParameters"));
    lstParameters->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdAdd->setEnabled(false);
    cmdRemove->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdEdit);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(properties);
    layout->addWidget(parameters);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    for (QWidget *watched : {static_cast<QWidget *>(txtClass), static_cast<QWidget *>(txtWidth),
                             static_cast<QWidget *>(txtHeight), static_cast<QWidget *>(lstParameters)})
        watched->installEventFilter(this);
}

void frmViewApplet::Load(frmPad *document)
{
    PointerGuard busy(Qt::BusyCursor);
    txtClass->setText(QualifiedClassName(document->Buffer().Text()));
    PageDirectory = FindPackageRoot(txtClass->text(), document->Caption());
    PageFileName = SimpleClassName(txtClass->text()) + QStringLiteral(".html");
    const QString path = PageDirectory + PageFileName;
    // A page that is there but cannot be read still counts as the user's: it is not replaced
    // without asking.
    const QFileInfo existing(path);
    PageExisted = IsPageName(SimpleClassName(txtClass->text())) && (existing.exists() || existing.isSymLink());
    const DocumentRead read = PageExisted ? ReadDocument(path) : DocumentRead{};
    if (read.status == DocumentRead::Status::Read) {
        const AppletPage page = ReadAppletPage(NormalizeLineEnds(read.text, true));
        txtArchive->setText(page.archive);
        txtWidth->setText(page.width);
        txtHeight->setText(page.height);
        lstParameters->addItems(page.parameters);
        pageHasApplet = page.hasApplet;
    }
    PageChanged = false;
}

bool frmViewApplet::Accepts(QObject *box, QChar typed) const
{
    if (box == txtClass)
        return IsAsciiDigit(typed) || IsAsciiLetter(typed) || typed == QLatin1Char('.');
    return IsAsciiDigit(typed);
}

bool frmViewApplet::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == lstParameters && key->key() == Qt::Key_Delete) {
            cmdRemove->click();
            return true;
        }
        // Control characters (Backspace among them) always pass; other refused ones vanish.
        const QString typed = key->text();
        if (watched != lstParameters && !typed.isEmpty() && typed.at(0) >= QLatin1Char(' ') && !Accepts(watched, typed.at(0)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmViewApplet::Add()
{
    if (!txtName->text().isEmpty())
        lstParameters->addItem(AppletParameter(txtName->text(), txtValue->text()));
    else
        QMessageBox::warning(this, Korvel, QStringLiteral("Enter Parameter Name!"));
    txtName->clear();
    txtName->setFocus();
    txtValue->clear();
    PageChanged = true;
}

void frmViewApplet::Remove()
{
    for (int row = lstParameters->count() - 1; row >= 0; --row) {
        if (lstParameters->item(row)->isSelected())
            delete lstParameters->takeItem(row);
    }
    lstParameters->setFocus();
    cmdRemove->setEnabled(false);
    PageChanged = true;
}

bool frmViewApplet::ValidClassName()
{
    // The page's name comes from the source text; it must stay a file inside the package root.
    if (!txtClass->text().isEmpty() && IsPageName(SimpleClassName(txtClass->text()))
        && IsPageName(PageFileName.chopped(5)))
        return true;
    QMessageBox::warning(this, Korvel, QStringLiteral("Error - Invalid Class Name"));
    txtClass->setFocus();
    return false;
}

bool frmViewApplet::WritePage()
{
    const QString path = PageDirectory + PageFileName;
    if (PageExisted && !pageHasApplet) {
        const auto answer = QMessageBox::question(
            this, Korvel,
            QStringLiteral("The file [") + path + QStringLiteral("] holds no applet.\nDo you want to replace it with the applet's page?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    AppletPage page;
    page.archive = txtArchive->text();
    page.width = txtWidth->text();
    page.height = txtHeight->text();
    for (int row = 0; row < lstParameters->count(); ++row)
        page.parameters.append(lstParameters->item(row)->text());
    DocumentFormat format;
    WriteDocument(path, AppletPageText(txtClass->text(), page), format); // a failure shows in the browser
    return true;
}

void frmViewApplet::OK()
{
    if (!ValidClassName())
        return;
    if (!txtName->text().isEmpty()) {
        const auto answer = QMessageBox::question(
            this, Korvel,
            QStringLiteral("You did not finish adding the parameter [NAME=\"") + txtName->text() + QStringLiteral("\"  VALUE=\"")
                + txtValue->text() + QStringLiteral("\"] to the list.\nWould you like to do so now?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel) {
            txtName->setFocus();
            return;
        }
        if (answer == QMessageBox::Yes)
            Add();
    }
    if ((PageChanged || !PageExisted) && !WritePage())
        return;
    hide();
    const QString path = PageDirectory + PageFileName;
    if (!modAPI::OpenWithDefaultHandler(path, PageDirectory))
        QMessageBox::warning(Application::Current().DialogOwner(), Korvel,
                             QStringLiteral("Korvel was unable to run your default web browser.\nTo view the applet "
                                            "manually, open the file [")
                                 + path + QStringLiteral("] in any Java-enabled web browser."));
    accept();
}

void frmViewApplet::EditPage()
{
    if (!ValidClassName())
        return;
    QMessageBox::information(this, Korvel,
                             QStringLiteral("To view the applet, click on Tools>View Page.\nRunning the applet through "
                                            "this screen will reset any changes made to the HTML file.\n\nNOTE: Please "
                                            "use quotation marks around any attribute values (i.e. height=\"300\") so "
                                            "that Korvel can accurately interpret them."));
    hide();
    if (!PageExisted)
        WritePage();
    OpenDocumentFile(PageDirectory + PageFileName);
    accept();
}
