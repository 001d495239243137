#include "options/frmOptions.h"

#include "frame/Application.h"
#include "widgets/ImageList.h"
#include "widgets/ScreenCentre.h"
#include "editor/frmPad.h"
#include "javatools/ChooseFolder.h"
#include "options/OptionSettings.h"
#include "options/ResetItems.h"
#include "platform/DefaultHandler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int PreviewPicture = 20;
const QString Korvel = QStringLiteral("Korvel");
const QString JavaSite = QStringLiteral("https://www.oracle.com");
const QString MoreInformationPaths[] = {QStringLiteral("/downloads/index.html"), QStringLiteral("/products/jsp/download.html")};

int Chosen(const QList<QRadioButton *> &options)
{
    for (int index = 0; index < options.size(); ++index) {
        if (options.at(index)->isChecked())
            return index;
    }
    return 0;
}

} // namespace

frmOptions::frmOptions(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      TabStrip(new QTabWidget(this))
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    TabStrip->setObjectName(QStringLiteral("TabStrip"));
    picPanel = {BuildFormatting(), BuildDefaultDirectories(), BuildJava(), BuildWeb(), BuildReset()};
    const struct {
        const char *caption;
        const char *tooltip;
    } tabs[] = {
        {"Formatting", "Edit formatting options."},
        {"Default Directories", "Select default save locations for individual file formats."},
        {"Java", "Enable or disable Java features."},
        {"Web", "Customize Web environment settings."},
        {"Reset", "Reset individual Korvel settings to defaults."},
    };
    for (int index = 0; index < picPanel.size(); ++index) {
        picPanel.at(index)->setObjectName(QStringLiteral("picPanel(%1)").arg(index));
        TabStrip->addTab(picPanel.at(index), QString::fromLatin1(tabs[index].caption));
        TabStrip->setTabToolTip(index, QString::fromLatin1(tabs[index].tooltip));
    }

    cmdOK = new QPushButton(QStringLiteral("OK"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdApply = new QPushButton(QStringLiteral("&Apply"));
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    for (QPushButton *button : {cmdCancel, cmdApply})
        button->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdApply);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip);
    layout->addLayout(buttons);

    Connect();
    Load();
    setFixedSize(sizeHint()); // the largest panel's, whichever tab is shown
}

void frmOptions::Open(QWidget *owner)
{
    frmOptions dialog(owner);
    dialog.adjustSize();
    CentreOnScreen(&dialog);
    dialog.exec();
}

void frmOptions::Connect()
{
    connect(optBraceFormat.at(1), &QRadioButton::toggled, this, &frmOptions::RebuildJavaSample);
    connect(optHTMLCase.at(0), &QRadioButton::toggled, this, &frmOptions::RebuildHTMLSample);
    connect(optIndent.at(1), &QRadioButton::toggled, this, &frmOptions::IndentChosen);
    connect(sldSpaces, &QSlider::valueChanged, this, [this](int value) {
        lblSpaces->setText(QString::number(value));
        RebuildJavaSample();
        RebuildHTMLSample();
    });
    for (QCheckBox *box : {chkServlet, chkAltBase})
        connect(box, &QCheckBox::toggled, this, &frmOptions::Changed);
    for (QRadioButton *option : std::as_const(optPreviewPane))
        connect(option, &QRadioButton::toggled, this, &frmOptions::Changed);
    connect(txtRefreshDelay, &QLineEdit::textChanged, this, &frmOptions::Changed);
    connect(cboDefaultExt, &QComboBox::editTextChanged, this, &frmOptions::Changed);
    connect(cboDefaultExt, &QComboBox::activated, this, &frmOptions::Changed);

    connect(cmdModify, &QPushButton::clicked, this, &frmOptions::Modify);
    for (int index = 0; index < cmdMoreInfo.size(); ++index)
        connect(cmdMoreInfo.at(index), &QPushButton::clicked, this, [this, index] { MoreInfo(index); });
    connect(cboReset, &QComboBox::currentIndexChanged, this, [this](int index) {
        lblResetDesc->setText(index >= 0 ? ResetItems().at(index).description : QString());
    });
    connect(cmdReset, &QPushButton::clicked, this, &frmOptions::Reset);

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        Apply();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdApply, &QPushButton::clicked, this, &frmOptions::Apply);
}

void frmOptions::Load()
{
    const OptionSettings stored = OptionSettings::Read();
    optBraceFormat.at(stored.nextLine ? 1 : 0)->setChecked(true);
    if (stored.indent != 0) {
        optIndent.at(1)->setChecked(true);
        sldSpaces->setValue(stored.indent); // beyond 1 ... 8 the slider shows its nearest end
    }
    IndentChosen();
    optHTMLCase.at(stored.upperCase ? 0 : 1)->setChecked(true);
    RebuildJavaSample();
    RebuildHTMLSample();

    const QStringList keys = DefaultDirectoryKeys();
    const QStringList rows = {QStringLiteral("Java Files (*.java)"), QStringLiteral("Web Page Files (*.htm, *.html, *.jsp, *.asp)"),
                              QStringLiteral("Other Files")};
    for (int row = 0; row < rows.size(); ++row) {
        auto *item = new QTreeWidgetItem(lvwDefaultDir, {rows.at(row), stored.directories.value(row)});
        item->setData(0, Qt::UserRole, keys.at(row));
    }
    lvwDefaultDir->setCurrentItem(lvwDefaultDir->topLevelItem(0));

    chkServlet->setChecked(stored.jspEnabled);
    optPreviewPane.at(stored.previewPane)->setChecked(true);
    chkAltBase->setChecked(stored.altBaseURL);
    txtRefreshDelay->setText(stored.refreshDelay);
    for (QLabel *image : std::as_const(imgPreview))
        image->setPixmap(ListImagePicture(image->property("tag").toString()).pixmap(PreviewPicture));
    if (!stored.defaultExt.isEmpty() && cboDefaultExt->findText(stored.defaultExt, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        cboDefaultExt->addItem(stored.defaultExt);
    cboDefaultExt->setEditText(stored.defaultExt);

    for (const ResetItem &item : ResetItems())
        cboReset->addItem(item.caption);
    cboReset->setCurrentIndex(0);

    cmdApply->setEnabled(false); // what loading changed is no change of the user's
}

QString frmOptions::IndentUnit() const
{
    return optIndent.at(0)->isChecked() ? QStringLiteral("\t") : QString(sldSpaces->value(), QLatin1Char(' '));
}

void frmOptions::IndentChosen()
{
    const bool spaces = optIndent.at(1)->isChecked();
    sldSpaces->setEnabled(spaces);
    lblSpaces->setEnabled(spaces);
    // Once the key or click that chose "Spaces:" is done: an arrow key puts the focus on
    // the option button it moved to after checking it.
    if (spaces && isVisible())
        QMetaObject::invokeMethod(sldSpaces, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    RebuildJavaSample();
    RebuildHTMLSample();
}

void frmOptions::RebuildJavaSample()
{
    txtJavaSample->setPlainText(JavaSample(optBraceFormat.at(1)->isChecked(), IndentUnit()));
    Changed();
}

void frmOptions::RebuildHTMLSample()
{
    txtHTMLSample->setPlainText(HTMLSample(optHTMLCase.at(0)->isChecked(), IndentUnit()));
    Changed();
}

void frmOptions::Changed()
{
    cmdApply->setEnabled(true);
}

void frmOptions::Modify()
{
    const QList<QTreeWidgetItem *> selected = lvwDefaultDir->selectedItems();
    if (!selected.isEmpty()) {
        QTreeWidgetItem *row = selected.first();
        const QString folder = ChooseFolder(this, QStringLiteral("Select default directory for ") + row->text(0) + QLatin1Char(':'),
                                            row->text(1));
        if (!folder.isEmpty()) {
            row->setText(1, folder);
            Changed();
        }
    }
    lvwDefaultDir->setFocus();
}

void frmOptions::MoreInfo(int index)
{
    const QString address = JavaSite + MoreInformationPaths[index];
    if (!modAPI::OpenWithDefaultHandler(address, QString()))
        QMessageBox::warning(this, Korvel, QStringLiteral("Korvel was unable to open the following website:\n") + address);
}

void frmOptions::Reset()
{
    const ResetItem &item = ResetItems().at(cboReset->currentIndex());
    Application::Current().Settings().DeleteSetting(item.section, item.key); // an absent key is fine
    QMessageBox::information(this, Korvel, item.caption + QStringLiteral(" reset to default."));
}

void frmOptions::Apply()
{
    OptionSettings chosen;
    chosen.nextLine = optBraceFormat.at(1)->isChecked();
    chosen.indent = optIndent.at(0)->isChecked() ? 0 : sldSpaces->value();
    chosen.upperCase = optHTMLCase.at(0)->isChecked();
    for (int row = 0; row < lvwDefaultDir->topLevelItemCount(); ++row)
        chosen.directories.append(lvwDefaultDir->topLevelItem(row)->text(1));
    chosen.jspEnabled = chkServlet->isChecked();
    chosen.previewPane = Chosen(optPreviewPane);
    chosen.altBaseURL = chkAltBase->isChecked();
    chosen.refreshDelay = txtRefreshDelay->text();
    chosen.defaultExt = cboDefaultExt->currentText();
    Application::Current().Settings().Save(chosen.Changes());
    for (frmPad *document : Application::Current().Documents().All())
        document->UpdateSettings();
}

bool frmOptions::eventFilter(QObject *watched, QEvent *event)
{
    // The delay box selects all of its text whenever it gets the focus, by mouse too.
    if (watched == txtRefreshDelay && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtRefreshDelay, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}
