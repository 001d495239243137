// The five panels of the Options dialog: their controls, captions and fixed texts.
#include "options/frmOptions.h"

#include "options/ResetItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int ListWidth = 560;

QString Indexed(const char *name, int index)
{
    return QString::fromLatin1(name) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// A framed group of option buttons, one per caption, in a column; only one of them is chosen.
QGroupBox *OptionFrame(const QString &title, const char *name, const QStringList &captions, QList<QRadioButton *> &buttons)
{
    auto *frame = new QGroupBox(title);
    auto *layout = new QVBoxLayout(frame);
    for (int index = 0; index < captions.size(); ++index) {
        auto *button = new QRadioButton(captions.at(index), frame);
        button->setObjectName(Indexed(name, index));
        layout->addWidget(button);
        buttons.append(button);
    }
    return frame;
}

QPlainTextEdit *Sample(const char *name, const QString &title)
{
    auto *sample = new QPlainTextEdit;
    sample->setObjectName(QString::fromLatin1(name));
    sample->setAccessibleName(title);
    sample->setReadOnly(true);
    sample->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    sample->setLineWrapMode(QPlainTextEdit::NoWrap);
    sample->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sample->setTabStopDistance(8 * sample->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    sample->setFixedHeight(7 * sample->fontMetrics().lineSpacing());
    return sample;
}

QGroupBox *Framed(const QString &title, QWidget *content)
{
    auto *frame = new QGroupBox(title);
    (new QVBoxLayout(frame))->addWidget(content);
    return frame;
}

QLabel *Text(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

QPushButton *Button(const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false); // Enter stays with OK
    return button;
}

} // namespace

QWidget *frmOptions::BuildFormatting()
{
    auto *panel = new QWidget;
    auto *layout = new QGridLayout(panel);
    layout->addWidget(OptionFrame(QStringLiteral("Brace Format"), "optBraceFormat",
                                  {QStringLiteral("Same Line"), QStringLiteral("Next Line")}, braceOptions),
                      0, 0);

    QGroupBox *indentation = OptionFrame(QStringLiteral("Indentation"), "optIndent",
                                         {QStringLiteral("Tabs"), QStringLiteral("Spaces:")}, indentOptions);
    spacesSlider = new QSlider(Qt::Horizontal);
    spacesSlider->setObjectName(QStringLiteral("sldSpaces"));
    spacesSlider->setAccessibleName(QStringLiteral("Spaces"));
    spacesSlider->setRange(1, 8);
    spacesSlider->setSingleStep(1);
    spacesSlider->setPageStep(1);
    spacesSlider->setTickPosition(QSlider::TicksBelow);
    spacesSlider->setValue(2);
    spacesLabel = new QLabel(QStringLiteral("2"));
    spacesLabel->setObjectName(QStringLiteral("lblSpaces"));
    auto *spaces = new QHBoxLayout;
    spaces->addWidget(spacesSlider);
    spaces->addWidget(spacesLabel);
    static_cast<QVBoxLayout *>(indentation->layout())->addLayout(spaces);
    layout->addWidget(indentation, 0, 1);

    layout->addWidget(OptionFrame(QStringLiteral("HTML Tags"), "optHTMLCase",
                                  {QStringLiteral("Uppercase"), QStringLiteral("Lowercase")}, caseOptions),
                      0, 2);
    javaSample = Sample("txtJavaSample", QStringLiteral("Sample (Java)"));
    htmlSample = Sample("txtHTMLSample", QStringLiteral("Sample (HTML)"));
    layout->addWidget(Framed(QStringLiteral("Sample (Java)"), javaSample), 1, 0, 1, 2);
    layout->addWidget(Framed(QStringLiteral("Sample (HTML)"), htmlSample), 1, 2);

    braceOptions.at(0)->setChecked(true);
    indentOptions.at(0)->setChecked(true);
    caseOptions.at(1)->setChecked(true);
    return panel;
}

QWidget *frmOptions::BuildDefaultDirectories()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    directoryList = new QTreeWidget;
    directoryList->setObjectName(QStringLiteral("lvwDefaultDir"));
    directoryList->setAccessibleName(QStringLiteral("Default Directories"));
    directoryList->setHeaderLabels({QStringLiteral("File Formats"), QStringLiteral("Default Directory")});
    directoryList->setRootIsDecorated(false);
    directoryList->setFixedWidth(ListWidth);
    directoryList->header()->setStretchLastSection(false);
    for (int column = 0; column < 2; ++column)
        directoryList->setColumnWidth(column, (ListWidth - 5) / 2);
    layout->addWidget(directoryList);
    modifyButton = Button(QStringLiteral("cmdModify"), QStringLiteral("&Modify..."));
    layout->addWidget(modifyButton, 0, Qt::AlignRight);
    return panel;
}

QWidget *frmOptions::BuildJava()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);

    auto *java = new QGroupBox(QStringLiteral("Java"));
    auto *javaLayout = new QVBoxLayout(java);
    javaLayout->addWidget(Text(QStringLiteral("Java technology requires the proper installation of the Java 2 Standard "
                                              "Edition (J2SE) SDK.  For downloading and installation information, click below.")));
    moreInfoButtons.append(Button(Indexed("cmdMoreInfo", 0), QStringLiteral("&Java Information...")));
    javaLayout->addWidget(moreInfoButtons.at(0), 0, Qt::AlignRight);
    layout->addWidget(java);

    auto *servlets = new QGroupBox(QStringLiteral("JSP/Servlets"));
    auto *servletLayout = new QVBoxLayout(servlets);
    servletBox = new QCheckBox(QStringLiteral("JSP/Servlets Enabled"));
    servletBox->setObjectName(QStringLiteral("chkServlet"));
    servletLayout->addWidget(servletBox);
    servletLayout->addWidget(Text(QStringLiteral("JSP/Servlet technology requires the Java 2 Enterprise Edition (J2EE) SDK "
                                                 "or an extended version of the Java 2 Standard Edition (J2SE) SDK.  For "
                                                 "downloading and installation information, click below.")));
    moreInfoButtons.append(Button(Indexed("cmdMoreInfo", 1), QStringLiteral("JSP/&Servlets Information...")));
    servletLayout->addWidget(moreInfoButtons.at(1), 0, Qt::AlignRight);
    layout->addWidget(servlets);
    layout->addStretch();
    return panel;
}

QWidget *frmOptions::BuildWeb()
{
    auto *panel = new QWidget;
    auto *layout = new QGridLayout(panel);

    auto *preview = new QGroupBox(QStringLiteral("Preview Pane"));
    auto *previewLayout = new QGridLayout(preview);
    const QStringList captions = {QStringLiteral("None"), QStringLiteral("Horizontal"), QStringLiteral("Vertical")};
    const char *tags[] = {"page", "page", "globe", "page", "globe"};
    for (int index = 0; index < 5; ++index) {
        auto *image = new QLabel;
        image->setObjectName(Indexed("imgPreview", index));
        image->setProperty("tag", QString::fromLatin1(tags[index]));
        previewPictures.append(image);
    }
    // The drawings: a page alone; a page above a globe; a page beside a globe.
    auto *horizontal = new QVBoxLayout;
    horizontal->addWidget(previewPictures.at(1));
    horizontal->addWidget(previewPictures.at(2));
    auto *vertical = new QHBoxLayout;
    vertical->addWidget(previewPictures.at(3));
    vertical->addWidget(previewPictures.at(4));
    for (int index = 0; index < 3; ++index) {
        auto *option = new QRadioButton(captions.at(index));
        option->setObjectName(Indexed("optPreviewPane", index));
        previewOptions.append(option);
        previewLayout->addWidget(option, 0, index, Qt::AlignHCenter);
    }
    previewLayout->addWidget(previewPictures.at(0), 1, 0, Qt::AlignCenter);
    previewLayout->addLayout(horizontal, 1, 1, Qt::AlignCenter);
    previewLayout->addLayout(vertical, 1, 2, Qt::AlignCenter);

    altBaseBox = new QCheckBox(QStringLiteral("Allow Alternate Base URL"));
    altBaseBox->setObjectName(QStringLiteral("chkAltBase"));
    altBaseBox->setToolTip(QStringLiteral("Used to preview the page through an HTTP server. (This will also show/hide "
                                          "the Refresh Preview button.)"));
    previewLayout->addWidget(altBaseBox, 2, 0, 1, 3);
    auto *delayLabel = new QLabel(QStringLiteral("Refresh Delay (ms)"));
    refreshDelayBox = new QLineEdit;
    refreshDelayBox->setObjectName(QStringLiteral("txtRefreshDelay"));
    refreshDelayBox->setAlignment(Qt::AlignRight);
    refreshDelayBox->setMaxLength(4);
    refreshDelayBox->setFixedWidth(8 * refreshDelayBox->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    // Typed characters other than digits are dropped; so is pasted text with any.
    refreshDelayBox->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), refreshDelayBox));
    refreshDelayBox->setToolTip(
        QStringLiteral("This value represents how long (in milliseconds) Korvel will wait after "
                       "the file contents have been modified to update the preview pane."));
    refreshDelayBox->installEventFilter(this);
    delayLabel->setBuddy(refreshDelayBox);
    previewLayout->addWidget(delayLabel, 3, 0, 1, 2);
    previewLayout->addWidget(refreshDelayBox, 3, 2, Qt::AlignLeft);
    layout->addWidget(preview, 0, 0, 1, 2);

    auto *extensionLabel = new QLabel(QStringLiteral("Default File Extension"));
    extensionBox = new QComboBox;
    extensionBox->setObjectName(QStringLiteral("cboDefaultExt"));
    extensionBox->setEditable(true);
    extensionBox->setInsertPolicy(QComboBox::NoInsert);
    extensionBox->addItems(
        {QStringLiteral(".htm"), QStringLiteral(".html"), QStringLiteral(".jsp"), QStringLiteral(".asp")});
    extensionLabel->setBuddy(extensionBox);
    layout->addWidget(extensionLabel, 1, 0);
    layout->addWidget(extensionBox, 1, 1);
    layout->setRowStretch(2, 1);
    return panel;
}

QWidget *frmOptions::BuildReset()
{
    auto *panel = new QWidget;
    auto *layout = new QGridLayout(panel);
    resetList = new QComboBox;
    resetList->setObjectName(QStringLiteral("cboReset"));
    resetList->setAccessibleName(QStringLiteral("Reset"));
    resetButton = Button(QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    layout->addWidget(resetList, 0, 0);
    layout->addWidget(resetButton, 0, 1);
    layout->setColumnStretch(0, 1);
    resetDescription = Text(QString());
    resetDescription->setObjectName(QStringLiteral("lblResetDesc"));
    layout->addWidget(Framed(QStringLiteral("Description"), resetDescription), 1, 0, 1, 2);
    layout->setRowStretch(2, 1);
    return panel;
}
