#include "wizard/frmNewFile.h"

#include "color/frmColor.h"
#include "editor/frmPad.h"
#include "frame/FileOpener.h"
#include "javatools/DOSOutputs.h"
#include "settings/modUtility.h"
#include "templates/CodeFormat.h"
#include "widgets/ImageList.h"
#include "widgets/PointerGuard.h"
#include "widgets/ScreenCentre.h"
#include "wizard/ManifestGenerator.h"
#include "wizard/TagLibraryGenerator.h"
#include "wizard/WebPageGenerator.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPushButton *Button(const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// The output of "java -version", or "ERROR" when Java could not be started; nothing is
// shown either way.
QString JavaVersionText()
{
    PointerGuard wait(Qt::WaitCursor);
    DOSOutputs runner;
    return runner.ExecuteCommand(QStringLiteral("java -version"), false);
}

} // namespace

frmNewFile::frmNewFile(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      tabs(new QTabWidget(this)), okButton(Button(QStringLiteral("cmdOK"), QStringLiteral("OK"))),
      textButton(Button(QStringLiteral("cmdText"), QStringLiteral("&New Text Document"))),
      cancelButton(Button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel")))
{
    setWindowTitle(QStringLiteral("New File"));
    setModal(true);
    tabs->setObjectName(QStringLiteral("TabStrip"));
    panels = {BuildJavaPanel(), BuildWebPagePanel(), BuildTagLibraryPanel(), BuildManifestPanel()};
    const QStringList captions = {QStringLiteral("Java"), QStringLiteral("Web Page"), QStringLiteral("TLD"),
                                  QStringLiteral("JAR Manifest")};
    for (int index = 0; index < panels.size(); ++index) {
        panels.at(index)->setObjectName(QStringLiteral("picPanel(") + QString::number(index) + QLatin1Char(')'));
        tabs->addTab(panels.at(index), captions.at(index));
    }

    okButton->setDefault(true);
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(okButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(textButton, QDialogButtonBox::ActionRole);
    buttons->addButton(cancelButton, QDialogButtonBox::RejectRole);
    connect(okButton, &QPushButton::clicked, this, &frmNewFile::OK);
    connect(textButton, &QPushButton::clicked, this, &frmNewFile::NewTextDocument);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    Load();
}

void frmNewFile::ShowNewFile(QWidget *parent)
{
    frmNewFile dialog(parent);
    dialog.adjustSize();
    CentreOnScreen(&dialog);
    dialog.exec();
}

void frmNewFile::Load()
{
    const bool jspEnabled = GetBoolSetting(SettingKeys::JSPEnabled);
    servletOption->setEnabled(jspEnabled);
    tagOption->setEnabled(jspEnabled);

    ClassKind kind = ClassKind::Application;
    switch (GetIntSetting(SettingKeys::LastNewJava)) {
    case 1:
        kind = ClassKind::Applet;
        break;
    case 2:
        kind = jspEnabled ? ClassKind::Servlet : ClassKind::Application;
        break;
    case 3:
        kind = jspEnabled ? ClassKind::JSPTag : ClassKind::Application;
        break;
    default:
        break;
    }
    SelectKind(kind);

    for (QToolButton *button : std::as_const(colorButtons))
        button->setIcon(ListImagePicture(QStringLiteral("color")));
    SelectTab(static_cast<Tab>(GetIntSetting(SettingKeys::LastNew))); // read within 1 to 4
}

ClassKind frmNewFile::Kind() const
{
    if (appletOption->isChecked())
        return ClassKind::Applet;
    if (servletOption->isChecked())
        return ClassKind::Servlet;
    if (tagOption->isChecked())
        return ClassKind::JSPTag;
    return ClassKind::Application;
}

void frmNewFile::SelectKind(ClassKind kind)
{
    const QList<QRadioButton *> options = {applicationOption, appletOption, servletOption, tagOption};
    options.at(int(kind))->setChecked(true);
    LayOutKind(kind); // a button checked already toggles nothing
}

void frmNewFile::LayOutKind(ClassKind kind)
{
    const bool application = kind == ClassKind::Application;
    superclassBoxes.at(0)->setVisible(application);
    superclassBoxes.at(1)->setVisible(!application);
    superclassBoxes.at(1)->setText(KindSuperclass(kind));
    superclassLabel->setBuddy(superclassBoxes.at(application ? 0 : 1));
    publicBoxes.at(0)->setVisible(application);
    publicBoxes.at(1)->setVisible(!application);
    methodsFrame->setVisible(application);
}

void frmNewFile::SelectTab(Tab tab)
{
    tabs->setCurrentIndex(static_cast<int>(tab) - 1);
}

void frmNewFile::OK()
{
    const auto tab = static_cast<Tab>(tabs->currentIndex() + 1);
    if (!Validate(tab))
        return;
    hide();
    Finish(Generate(tab), tab);
    accept();
}

bool frmNewFile::Validate(Tab tab)
{
    QLineEdit *name = tab == Tab::Java ? classBox : tab == Tab::Manifest ? mainClassBox : nullptr;
    if (name == nullptr)
        return true;
    QString refusal;
    if (name->text().isEmpty())
        refusal = QStringLiteral("No class name specified!");
    else if (tab == Tab::Java && name->text().front() >= QLatin1Char('0') && name->text().front() <= QLatin1Char('9'))
        refusal = QStringLiteral("Class name cannot begin with a number!");
    if (refusal.isEmpty())
        return true;
    QMessageBox::warning(this, QStringLiteral("Korvel"), refusal);
    name->setFocus();
    if (!name->text().isEmpty())
        name->setSelection(0, 1);
    return false;
}

GeneratedDocument frmNewFile::Generate(Tab tab)
{
    switch (tab) {
    case Tab::Java: {
        const ClassKind kind = Kind();
        const JavaClassFields fields{kind,
                                     classBox->text(),
                                     packageBox->text(),
                                     superclassBoxes.at(0)->text(),
                                     interfaceBox->text(),
                                     publicBoxes.at(0)->isChecked(),
                                     abstractBox->isChecked(),
                                     finalBox->isChecked(),
                                     constructorBox->isChecked(),
                                     mainBox->isChecked()};
        const GeneratedDocument generated = GenerateJavaClass(fields, ReadCodeFormat());
        SaveIntSetting(SettingKeys::LastNewJava, int(kind));
        return generated;
    }
    case Tab::WebPage: {
        WebPageFields fields{titleBox->text(), backgroundBox->text(), {}};
        for (std::size_t index = 0; index < fields.colors.size(); ++index)
            fields.colors.at(index) = colorBoxes.at(int(index))->text();
        return GenerateWebPage(fields, ReadCodeFormat());
    }
    case Tab::TagLibrary:
        return GenerateTagLibrary({shortNameBox->text(), uriBox->text(), infoBox->text(), tagCountBox->text().toInt()},
                                  ReadCodeFormat().indentUnit);
    case Tab::Manifest:
        break;
    }
    return GenerateManifest(mainClassBox->text(), JavaVersionText());
}

void frmNewFile::Finish(const GeneratedDocument &generated, Tab tab)
{
    frmPad *document = NewUntitledDocument(generated.environment, generated.text, generated.caret);
    document->SetModified(true); // the generated text is not saved anywhere yet
    document->Text1()->setFocus();
    if (tab == Tab::Manifest)
        document->SaveAs(QStringLiteral("manifest.txt"));
    SaveIntSetting(SettingKeys::LastNew, static_cast<int>(tab));
}

void frmNewFile::NewTextDocument()
{
    hide();
    NewUntitledDocument(DocumentEnvironment::Text);
    reject();
}

void frmNewFile::ChooseColor(int index)
{
    const QString chosen = frmColor::Start(colorBoxes.at(index)->text());
    if (!chosen.isEmpty())
        colorBoxes.at(index)->setText(chosen);
}
