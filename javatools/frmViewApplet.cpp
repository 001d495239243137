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
#include "widgets/ScreenCentre.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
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
      classBox(Box(this, "txtClass")), archiveBox(Box(this, "txtArchive")),
      widthBox(Box(this, "txtWidth", QStringLiteral("300"))), heightBox(Box(this, "txtHeight", QStringLiteral("300"))),
      nameBox(Box(this, "txtName")), valueBox(Box(this, "txtValue")), addButton(Button(this, "cmdAdd", QStringLiteral("Add"))),
      removeButton(Button(this, "cmdRemove", QStringLiteral("Remove"))), parameterList(new QListWidget(this)),
      okButton(Button(this, "cmdOK", QStringLiteral("OK"))), editButton(Button(this, "cmdEdit", QStringLiteral("Edit HTML File"))),
      cancelButton(Button(this, "cmdCancel", QStringLiteral("Cancel")))
{
    setObjectName(QStringLiteral("frmViewApplet"));
    setWindowTitle(QStringLiteral("View Applet"));
    BuildControls();
    Load(document);

    for (QLineEdit *box : {classBox, archiveBox, widthBox, heightBox}) {
        connect(box, &QLineEdit::textChanged, this, [this] { pageChanged = true; });
        connect(box, &QLineEdit::returnPressed, okButton, &QPushButton::click);
    }
    for (QLineEdit *box : {nameBox, valueBox})
        connect(box, &QLineEdit::returnPressed, this, &frmViewApplet::Add);
    connect(nameBox, &QLineEdit::textChanged, this, [this](const QString &name) { addButton->setEnabled(!name.isEmpty()); });
    connect(parameterList, &QListWidget::itemSelectionChanged, this,
            [this] { removeButton->setEnabled(!parameterList->selectedItems().isEmpty()); });
    connect(addButton, &QPushButton::clicked, this, &frmViewApplet::Add);
    connect(removeButton, &QPushButton::clicked, this, &frmViewApplet::Remove);
    connect(okButton, &QPushButton::clicked, this, &frmViewApplet::OK);
    connect(editButton, &QPushButton::clicked, this, &frmViewApplet::EditPage);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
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
    fields->addRow(QStringLiteral("Class Name"), classBox);
    fields->addRow(QStringLiteral("Archive"), archiveBox);
    fields->addRow(QStringLiteral("Width"), widthBox);
    fields->addRow(QStringLiteral("Height"), heightBox);
    widthBox->setAlignment(Qt::AlignRight);
    heightBox->setAlignment(Qt::AlignRight);

    auto *parameters = new QGroupBox(QStringLiteral("Parameters"), this);
    parameters->setObjectName(QStringLiteral("Frame3"));
    auto *entry = new QFormLayout;
    entry->addRow(QStringLiteral("Name"), nameBox);
    entry->addRow(QStringLiteral("Value"), valueBox);
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(addButton);
    listButtons->addWidget(removeButton);
    auto *parameterColumn = new QVBoxLayout(parameters);
    parameterColumn->addLayout(entry);
    parameterColumn->addLayout(listButtons);
    parameterColumn->addWidget(parameterList);
    parameterList->setObjectName(QStringLiteral("lstParameters"));
    parameterList->setAccessibleName(parameters->title()); // a list has no label of its own
    parameterList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    addButton->setEnabled(false);
    removeButton->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(editButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(properties);
    layout->addWidget(parameters);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
    CentreOnScreen(this);

    for (QWidget *watched : {static_cast<QWidget *>(classBox), static_cast<QWidget *>(widthBox),
                             static_cast<QWidget *>(heightBox), static_cast<QWidget *>(parameterList)})
        watched->installEventFilter(this);
}

void frmViewApplet::Load(frmPad *document)
{
    PointerGuard busy(Qt::BusyCursor);
    classBox->setText(QualifiedClassName(document->Buffer().Text()));
    pageDirectory = FindPackageRoot(classBox->text(), document->Caption());
    pageFileName = SimpleClassName(classBox->text()) + QStringLiteral(".html");
    const QString path = pageDirectory + pageFileName;
    // A page that is there but cannot be read still counts as the user's: it is not replaced
    // without asking.
    const QFileInfo existing(path);
    pageExisted = IsPageName(SimpleClassName(classBox->text())) && (existing.exists() || existing.isSymLink());
    const DocumentRead read = pageExisted ? ReadDocument(path) : DocumentRead{};
    if (read.status == DocumentRead::Status::Read) {
        const AppletPage page = ReadAppletPage(NormalizeLineEnds(read.text, true));
        archiveBox->setText(page.archive);
        widthBox->setText(page.width);
        heightBox->setText(page.height);
        parameterList->addItems(page.parameters);
        pageHasApplet = page.hasApplet;
    }
    pageChanged = false;
}

bool frmViewApplet::Accepts(QObject *box, QChar typed) const
{
    if (box == classBox)
        return IsAsciiDigit(typed) || IsAsciiLetter(typed) || typed == QLatin1Char('.');
    return IsAsciiDigit(typed);
}

bool frmViewApplet::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == parameterList && key->key() == Qt::Key_Delete) {
            removeButton->click();
            return true;
        }
        // Control characters (Backspace among them) always pass; other refused ones vanish.
        const QString typed = key->text();
        if (watched != parameterList && !typed.isEmpty() && typed.at(0) >= QLatin1Char(' ') && !Accepts(watched, typed.at(0)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmViewApplet::Add()
{
    if (!nameBox->text().isEmpty())
        parameterList->addItem(AppletParameter(nameBox->text(), valueBox->text()));
    else
        QMessageBox::warning(this, Korvel, QStringLiteral("Enter Parameter Name!"));
    nameBox->clear();
    nameBox->setFocus();
    valueBox->clear();
    pageChanged = true;
}

void frmViewApplet::Remove()
{
    for (int row = parameterList->count() - 1; row >= 0; --row) {
        if (parameterList->item(row)->isSelected())
            delete parameterList->takeItem(row);
    }
    parameterList->setFocus();
    removeButton->setEnabled(false);
    pageChanged = true;
}

bool frmViewApplet::ValidClassName()
{
    // The page's name comes from the source text; it must stay a file inside the package root.
    if (!classBox->text().isEmpty() && IsPageName(SimpleClassName(classBox->text()))
        && IsPageName(pageFileName.chopped(5)))
        return true;
    QMessageBox::warning(this, Korvel, QStringLiteral("Error - Invalid Class Name"));
    classBox->setFocus();
    return false;
}

bool frmViewApplet::WritePage()
{
    const QString path = pageDirectory + pageFileName;
    if (pageExisted && !pageHasApplet) {
        const auto answer = QMessageBox::question(
            this, Korvel,
            QStringLiteral("The file [") + path + QStringLiteral("] holds no applet.\nDo you want to replace it with the applet's page?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    AppletPage page;
    page.archive = archiveBox->text();
    page.width = widthBox->text();
    page.height = heightBox->text();
    for (int row = 0; row < parameterList->count(); ++row)
        page.parameters.append(parameterList->item(row)->text());
    DocumentFormat format;
    WriteDocument(path, AppletPageText(classBox->text(), page), format); // a failure shows in the browser
    return true;
}

void frmViewApplet::OK()
{
    if (!ValidClassName())
        return;
    if (!nameBox->text().isEmpty()) {
        const auto answer = QMessageBox::question(
            this, Korvel,
            QStringLiteral("You did not finish adding the parameter [NAME=\"") + nameBox->text() + QStringLiteral("\"  VALUE=\"")
                + valueBox->text() + QStringLiteral("\"] to the list.\nWould you like to do so now?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel) {
            nameBox->setFocus();
            return;
        }
        if (answer == QMessageBox::Yes)
            Add();
    }
    if ((pageChanged || !pageExisted) && !WritePage())
        return;
    hide();
    const QString path = pageDirectory + pageFileName;
    if (!modAPI::OpenWithDefaultHandler(path, pageDirectory))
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
    if (!pageExisted)
        WritePage();
    OpenDocumentFile(pageDirectory + pageFileName);
    accept();
}
