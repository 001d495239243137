#include "wizard/frmNewFile.h"

#include "frame/FileOpener.h"
#include "widgets/ImageList.h"
#include "widgets/PointerGuard.h"
#include "widgets/ScreenCentre.h"
#include "settings/modUtility.h"
#include "color/frmColor.h"
#include "editor/frmPad.h"
#include "javatools/DOSOutputs.h"
#include "templates/CodeFormat.h"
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

constexpr int JavaTab = 1;
constexpr int WebPageTab = 2;
constexpr int TagLibraryTab = 3;
constexpr int ManifestTab = 4;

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
      TabStrip(new QTabWidget(this)), cmdOK(Button(QStringLiteral("cmdOK"), QStringLiteral("OK"))),
      cmdText(Button(QStringLiteral("cmdText"), QStringLiteral("&New Text Document"))),
      cmdCancel(Button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel")))
{
    setWindowTitle(QStringLiteral("New File"));
    setModal(true);
    TabStrip->setObjectName(QStringLiteral("TabStrip"));
    picPanel = {BuildJavaPanel(), BuildWebPagePanel(), BuildTagLibraryPanel(), BuildManifestPanel()};
    const QStringList captions = {QStringLiteral("Java"), QStringLiteral("Web Page"), QStringLiteral("TLD"),
                                  QStringLiteral("JAR Manifest")};
    for (int index = 0; index < picPanel.size(); ++index) {
        picPanel.at(index)->setObjectName(QStringLiteral("picPanel(") + QString::number(index) + QLatin1Char(')'));
        TabStrip->addTab(picPanel.at(index), captions.at(index));
    }

    cmdOK->setDefault(true);
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(cmdOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(cmdText, QDialogButtonBox::ActionRole);
    buttons->addButton(cmdCancel, QDialogButtonBox::RejectRole);
    connect(cmdOK, &QPushButton::clicked, this, &frmNewFile::OK);
    connect(cmdText, &QPushButton::clicked, this, &frmNewFile::NewTextDocument);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(TabStrip);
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
    optServlet->setEnabled(jspEnabled);
    optJSPTag->setEnabled(jspEnabled);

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

    for (QToolButton *button : std::as_const(cmdColor))
        button->setIcon(ListImagePicture(QStringLiteral("color")));
    SelectTab(GetIntSetting(SettingKeys::LastNew));
}

ClassKind frmNewFile::Kind() const
{
    if (optApplet->isChecked())
        return ClassKind::Applet;
    if (optServlet->isChecked())
        return ClassKind::Servlet;
    if (optJSPTag->isChecked())
        return ClassKind::JSPTag;
    return ClassKind::Application;
}

void frmNewFile::SelectKind(ClassKind kind)
{
    const QList<QRadioButton *> options = {optApplication, optApplet, optServlet, optJSPTag};
    options.at(int(kind))->setChecked(true);
    LayOutKind(kind); // a button checked already toggles nothing
}

void frmNewFile::LayOutKind(ClassKind kind)
{
    const bool application = kind == ClassKind::Application;
    txtSuperclass.at(0)->setVisible(application);
    txtSuperclass.at(1)->setVisible(!application);
    txtSuperclass.at(1)->setText(KindSuperclass(kind));
    lblSuperclass->setBuddy(txtSuperclass.at(application ? 0 : 1));
    chkPublic.at(0)->setVisible(application);
    chkPublic.at(1)->setVisible(!application);
    fraMethods->setVisible(application);
}

void frmNewFile::SelectTab(int number)
{
    TabStrip->setCurrentIndex(number - 1);
}

void frmNewFile::OK()
{
    const int tab = TabStrip->currentIndex() + 1;
    if (!Validate(tab))
        return;
    hide();
    Finish(Generate(tab), tab);
    accept();
}

bool frmNewFile::Validate(int tab)
{
    QLineEdit *name = tab == JavaTab ? txtClass : tab == ManifestTab ? txtMainClass : nullptr;
    if (name == nullptr)
        return true;
    QString refusal;
    if (name->text().isEmpty())
        refusal = QStringLiteral("No class name specified!");
    else if (tab == JavaTab && name->text().front() >= QLatin1Char('0') && name->text().front() <= QLatin1Char('9'))
        refusal = QStringLiteral("Class name cannot begin with a number!");
    if (refusal.isEmpty())
        return true;
    QMessageBox::warning(this, QStringLiteral("Korvel"), refusal);
    name->setFocus();
    if (!name->text().isEmpty())
        name->setSelection(0, 1);
    return false;
}

GeneratedDocument frmNewFile::Generate(int tab)
{
    switch (tab) {
    case JavaTab: {
        const ClassKind kind = Kind();
        const JavaClassFields fields{kind,
                                     txtClass->text(),
                                     txtPackage->text(),
                                     txtSuperclass.at(0)->text(),
                                     txtInterface->text(),
                                     chkPublic.at(0)->isChecked(),
                                     chkAbstract->isChecked(),
                                     chkFinal->isChecked(),
                                     chkConstructor->isChecked(),
                                     chkMain->isChecked()};
        const GeneratedDocument generated = GenerateJavaClass(fields, ReadCodeFormat());
        SaveIntSetting(SettingKeys::LastNewJava, int(kind));
        return generated;
    }
    case WebPageTab: {
        WebPageFields fields{txtTitle->text(), txtBackground->text(), {}};
        for (std::size_t index = 0; index < fields.colors.size(); ++index)
            fields.colors.at(index) = txtColor.at(int(index))->text();
        return GenerateWebPage(fields, ReadCodeFormat());
    }
    case TagLibraryTab:
        return GenerateTagLibrary({txtShortname->text(), txtURI->text(), txtInfo->text(), txtNumTags->text().toInt()},
                                  ReadCodeFormat().indentUnit);
    default:
        break;
    }
    return GenerateManifest(txtMainClass->text(), JavaVersionText());
}

void frmNewFile::Finish(const GeneratedDocument &generated, int tab)
{
    frmPad *document = NewUntitledDocument(generated.environment, generated.text, generated.caret);
    document->SetModified(true); // the generated text is not saved anywhere yet
    document->Text1()->setFocus();
    if (tab == ManifestTab)
        document->SaveAs(QStringLiteral("manifest.txt"));
    SaveIntSetting(SettingKeys::LastNew, tab);
}

void frmNewFile::NewTextDocument()
{
    hide();
    NewUntitledDocument(DocumentEnvironment::Text);
    reject();
}

void frmNewFile::ChooseColor(int index)
{
    const QString chosen = frmColor::Start(txtColor.at(index)->text());
    if (!chosen.isEmpty())
        txtColor.at(index)->setText(chosen);
}
