#include "options/frmOptions.h"

#include "editor/frmPad.h"
#include "frame/Application.h"
#include "javatools/ChooseFolder.h"
#include "options/OptionSettings.h"
#include "options/ResetItems.h"
#include "platform/DefaultHandler.h"
#include "widgets/ImageList.h"
#include "widgets/ScreenCentre.h"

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
      tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    tabs->setObjectName(QStringLiteral("TabStrip"));
    panels = {BuildFormatting(), BuildDefaultDirectories(), BuildJava(), BuildWeb(), BuildReset()};
    const struct {
        const char *caption;
        const char *tooltip;
    } captions[] = {
        {"Formatting", "Edit formatting options."},
        {"Default Directories", "Select default save locations for individual file formats."},
        {"Java", "Enable or disable Java features."},
        {"Web", "Customize Web environment settings."},
        {"Reset", "Reset individual Korvel settings to defaults."},
    };
    for (int index = 0; index < panels.size(); ++index) {
        panels.at(index)->setObjectName(QStringLiteral("picPanel(%1)").arg(index));
        tabs->addTab(panels.at(index), QString::fromLatin1(captions[index].caption));
        tabs->setTabToolTip(index, QString::fromLatin1(captions[index].tooltip));
    }

    okButton = new QPushButton(QStringLiteral("OK"));
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Cancel"));
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    applyButton = new QPushButton(QStringLiteral("&Apply"));
    applyButton->setObjectName(QStringLiteral("cmdApply"));
    for (QPushButton *button : {cancelButton, applyButton})
        button->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(applyButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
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
    connect(braceOptions.at(1), &QRadioButton::toggled, this, &frmOptions::RebuildJavaSample);
    connect(caseOptions.at(0), &QRadioButton::toggled, this, &frmOptions::RebuildHTMLSample);
    connect(indentOptions.at(1), &QRadioButton::toggled, this, &frmOptions::IndentChosen);
    connect(spacesSlider, &QSlider::valueChanged, this, [this](int value) {
        spacesLabel->setText(QString::number(value));
        RebuildJavaSample();
        RebuildHTMLSample();
    });
    for (QCheckBox *box : {servletBox, altBaseBox})
        connect(box, &QCheckBox::toggled, this, &frmOptions::Changed);
    for (QRadioButton *option : std::as_const(previewOptions))
        connect(option, &QRadioButton::toggled, this, &frmOptions::Changed);
    connect(refreshDelayBox, &QLineEdit::textChanged, this, &frmOptions::Changed);
    connect(extensionBox, &QComboBox::editTextChanged, this, &frmOptions::Changed);
    connect(extensionBox, &QComboBox::activated, this, &frmOptions::Changed);

    connect(modifyButton, &QPushButton::clicked, this, &frmOptions::Modify);
    for (int index = 0; index < moreInfoButtons.size(); ++index)
        connect(moreInfoButtons.at(index), &QPushButton::clicked, this, [this, index] { MoreInfo(index); });
    connect(resetList, &QComboBox::currentIndexChanged, this, [this](int index) {
        resetDescription->setText(index >= 0 ? ResetItems().at(index).description : QString());
    });
    connect(resetButton, &QPushButton::clicked, this, &frmOptions::Reset);

    connect(okButton, &QPushButton::clicked, this, [this] {
        Apply();
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(applyButton, &QPushButton::clicked, this, &frmOptions::Apply);
}

void frmOptions::Load()
{
    const OptionSettings stored = OptionSettings::Read();
    braceOptions.at(stored.nextLine ? 1 : 0)->setChecked(true);
    if (stored.indent != 0) {
        indentOptions.at(1)->setChecked(true);
        spacesSlider->setValue(stored.indent); // beyond 1 ... 8 the slider shows its nearest end
    }
    IndentChosen();
    caseOptions.at(stored.upperCase ? 0 : 1)->setChecked(true);
    RebuildJavaSample();
    RebuildHTMLSample();

    const QStringList keys = DefaultDirectoryKeys();
    const QStringList rows = {QStringLiteral("Java Files (*.java)"), QStringLiteral("Web Page Files (*.htm, *.html, *.jsp, *.asp)"),
                              QStringLiteral("Other Files")};
    for (int row = 0; row < rows.size(); ++row) {
        auto *item = new QTreeWidgetItem(directoryList, {rows.at(row), stored.directories.value(row)});
        item->setData(0, Qt::UserRole, keys.at(row));
    }
    directoryList->setCurrentItem(directoryList->topLevelItem(0));

    servletBox->setChecked(stored.jspEnabled);
    previewOptions.at(static_cast<int>(stored.previewPane))->setChecked(true);
    altBaseBox->setChecked(stored.altBaseURL);
    refreshDelayBox->setText(stored.refreshDelay);
    for (QLabel *image : std::as_const(previewPictures))
        image->setPixmap(ListImagePicture(image->property("tag").toString()).pixmap(PreviewPicture));
    if (!stored.defaultExt.isEmpty()
        && extensionBox->findText(stored.defaultExt, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        extensionBox->addItem(stored.defaultExt);
    extensionBox->setEditText(stored.defaultExt);

    for (const ResetItem &item : ResetItems())
        resetList->addItem(item.caption);
    resetList->setCurrentIndex(0);

    applyButton->setEnabled(false); // what loading changed is no change of the user's
}

QString frmOptions::IndentUnit() const
{
    return indentOptions.at(0)->isChecked() ? QStringLiteral("\t") : QString(spacesSlider->value(), QLatin1Char(' '));
}

void frmOptions::IndentChosen()
{
    const bool spaces = indentOptions.at(1)->isChecked();
    spacesSlider->setEnabled(spaces);
    spacesLabel->setEnabled(spaces);
    // Once the key or click that chose "Spaces:" is done: an arrow key puts the focus on
    // the option button it moved to after checking it.
    if (spaces && isVisible())
        QMetaObject::invokeMethod(spacesSlider, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    RebuildJavaSample();
    RebuildHTMLSample();
}

void frmOptions::RebuildJavaSample()
{
    javaSample->setPlainText(JavaSample(braceOptions.at(1)->isChecked(), IndentUnit()));
    Changed();
}

void frmOptions::RebuildHTMLSample()
{
    htmlSample->setPlainText(HTMLSample(caseOptions.at(0)->isChecked(), IndentUnit()));
    Changed();
}

void frmOptions::Changed()
{
    applyButton->setEnabled(true);
}

void frmOptions::Modify()
{
    const QList<QTreeWidgetItem *> selected = directoryList->selectedItems();
    if (!selected.isEmpty()) {
        QTreeWidgetItem *row = selected.first();
        const QString folder = ChooseFolder(this, QStringLiteral("Select default directory for ") + row->text(0) + QLatin1Char(':'),
                                            row->text(1));
        if (!folder.isEmpty()) {
            row->setText(1, folder);
            Changed();
        }
    }
    directoryList->setFocus();
}

void frmOptions::MoreInfo(int index)
{
    const QString address = JavaSite + MoreInformationPaths[index];
    if (!modAPI::OpenWithDefaultHandler(address, QString()))
        QMessageBox::warning(this, Korvel, QStringLiteral("Korvel was unable to open the following website:\n") + address);
}

void frmOptions::Reset()
{
    const ResetItem &item = ResetItems().at(resetList->currentIndex());
    Application::Current().Settings().DeleteSetting(item.section, item.key); // an absent key is fine
    QMessageBox::information(this, Korvel, item.caption + QStringLiteral(" reset to default."));
}

void frmOptions::Apply()
{
    OptionSettings chosen;
    chosen.nextLine = braceOptions.at(1)->isChecked();
    chosen.indent = indentOptions.at(0)->isChecked() ? 0 : spacesSlider->value();
    chosen.upperCase = caseOptions.at(0)->isChecked();
    for (int row = 0; row < directoryList->topLevelItemCount(); ++row)
        chosen.directories.append(directoryList->topLevelItem(row)->text(1));
    chosen.jspEnabled = servletBox->isChecked();
    chosen.previewPane = static_cast<PreviewLayout>(Chosen(previewOptions));
    chosen.altBaseURL = altBaseBox->isChecked();
    chosen.refreshDelay = refreshDelayBox->text();
    chosen.defaultExt = extensionBox->currentText();
    Application::Current().Settings().Save(chosen.Changes());
    for (frmPad *document : Application::Current().Documents().All())
        document->UpdateSettings();
}

bool frmOptions::eventFilter(QObject *watched, QEvent *event)
{
    // The delay box selects all of its text whenever it gets the focus, by mouse too.
    if (watched == refreshDelayBox && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, refreshDelayBox, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}
