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
                                  {QStringLiteral("Same Line"), QStringLiteral("Next Line")}, optBraceFormat), 0, 0);

    QGroupBox *indentation = OptionFrame(QStringLiteral("Indentation"), "optIndent",
                                         {QStringLiteral("Tabs"), QStringLiteral("Spaces:")}, optIndent);
    sldSpaces = new QSlider(Qt::Horizontal);
    sldSpaces->setObjectName(QStringLiteral("sldSpaces"));
    sldSpaces->setAccessibleName(QStringLiteral("Spaces"));
    sldSpaces->setRange(1, 8);
    sldSpaces->setSingleStep(1);
    sldSpaces->setPageStep(1);
    sldSpaces->setTickPosition(QSlider::TicksBelow);
    sldSpaces->setValue(2);
    lblSpaces = new QLabel(QStringLiteral("2"));
    lblSpaces->setObjectName(QStringLiteral("lblSpaces"));
    auto *spaces = new QHBoxLayout;
    spaces->addWidget(sldSpaces);
    spaces->addWidget(lblSpaces);
    static_cast<QVBoxLayout *>(indentation->layout())->addLayout(spaces);
    layout->addWidget(indentation, 0, 1);

    layout->addWidget(OptionFrame(QStringLiteral("HTML Tags"), "optHTMLCase",
                                  {QStringLiteral("Uppercase"), QStringLiteral("Lowercase")}, optHTMLCase), 0, 2);
    txtJavaSample = Sample("txtJavaSample", QStringLiteral("Sample (Java)"));
    txtHTMLSample = Sample("txtHTMLSample", QStringLiteral("Sample (HTML)"));
    layout->addWidget(Framed(QStringLiteral("Sample (Java)"), txtJavaSample), 1, 0, 1, 2);
    layout->addWidget(Framed(QStringLiteral("Sample (HTML)"), txtHTMLSample), 1, 2);

    optBraceFormat.at(0)->setChecked(true);
    optIndent.at(0)->setChecked(true);
    optHTMLCase.at(1)->setChecked(true);
    return panel;
}

QWidget *frmOptions::BuildDefaultDirectories()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    lvwDefaultDir = new QTreeWidget;
    lvwDefaultDir->setObjectName(QStringLiteral("lvwDefaultDir"));
    lvwDefaultDir->setAccessibleName(QStringLiteral("Default Directories"));
    lvwDefaultDir->setHeaderLabels({QStringLiteral("File Formats"), QStringLiteral("Default Directory")});
    lvwDefaultDir->setRootIsDecorated(false);
    lvwDefaultDir->setFixedWidth(ListWidth);
    lvwDefaultDir->header()->setStretchLastSection(false);
    for (int column = 0; column < 2; ++column)
        lvwDefaultDir->setColumnWidth(column, (ListWidth - 5) / 2);
    layout->addWidget(lvwDefaultDir);
    cmdModify = Button(QStringLiteral("cmdModify"), QStringLiteral("&Modify..."));
    layout->addWidget(cmdModify, 0, Qt::AlignRight);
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
    cmdMoreInfo.append(Button(Indexed("cmdMoreInfo", 0), QStringLiteral("&Java Information...")));
    javaLayout->addWidget(cmdMoreInfo.at(0), 0, Qt::AlignRight);
    layout->addWidget(java);

    auto *servlets = new QGroupBox(QStringLiteral("JSP/Servlets"));
    auto *servletLayout = new QVBoxLayout(servlets);
    chkServlet = new QCheckBox(QStringLiteral("JSP/Servlets Enabled"));
    chkServlet->setObjectName(QStringLiteral("chkServlet"));
    servletLayout->addWidget(chkServlet);
    servletLayout->addWidget(Text(QStringLiteral("JSP/Servlet technology requires the Java 2 Enterprise Edition (J2EE) SDK "
                                                 "or an extended version of the Java 2 Standard Edition (J2SE) SDK.  For "
                                                 "downloading and installation information, click below.")));
    cmdMoreInfo.append(Button(Indexed("cmdMoreInfo", 1), QStringLiteral("JSP/&Servlets Information...")));
    servletLayout->addWidget(cmdMoreInfo.at(1), 0, Qt::AlignRight);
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
        imgPreview.append(image);
    }
    // The drawings: a page alone; a page above a globe; a page beside a globe.
    auto *horizontal = new QVBoxLayout;
    horizontal->addWidget(imgPreview.at(1));
    horizontal->addWidget(imgPreview.at(2));
    auto *vertical = new QHBoxLayout;
    vertical->addWidget(imgPreview.at(3));
    vertical->addWidget(imgPreview.at(4));
    for (int index = 0; index < 3; ++index) {
        auto *option = new QRadioButton(captions.at(index));
        option->setObjectName(Indexed("optPreviewPane", index));
        optPreviewPane.append(option);
        previewLayout->addWidget(option, 0, index, Qt::AlignHCenter);
    }
    previewLayout->addWidget(imgPreview.at(0), 1, 0, Qt::AlignCenter);
    previewLayout->addLayout(horizontal, 1, 1, Qt::AlignCenter);
    previewLayout->addLayout(vertical, 1, 2, Qt::AlignCenter);

    chkAltBase = new QCheckBox(QStringLiteral("Allow Alternate Base URL"));
    chkAltBase->setObjectName(QStringLiteral("chkAltBase"));
    chkAltBase->setToolTip(QStringLiteral("Used to preview the page through an HTTP server. (This will also show/hide "
                                          "the Refresh Preview button.)"));
    previewLayout->addWidget(chkAltBase, 2, 0, 1, 3);
    auto *delayLabel = new QLabel(QStringLiteral("Refresh Delay (ms)"));
    txtRefreshDelay = new QLineEdit;
    txtRefreshDelay->setObjectName(QStringLiteral("txtRefreshDelay"));
    txtRefreshDelay->setAlignment(Qt::AlignRight);
    txtRefreshDelay->setMaxLength(4);
    txtRefreshDelay->setFixedWidth(8 * txtRefreshDelay->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    // Typed characters other than digits are dropped; so is pasted text with any.
    txtRefreshDelay->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtRefreshDelay));
    txtRefreshDelay->setToolTip(QStringLiteral("This value represents how long (in milliseconds) Korvel will wait after "
                                               "the file contents have been modified to update the preview pane."));
    txtRefreshDelay->installEventFilter(this);
    delayLabel->setBuddy(txtRefreshDelay);
    previewLayout->addWidget(delayLabel, 3, 0, 1, 2);
    previewLayout->addWidget(txtRefreshDelay, 3, 2, Qt::AlignLeft);
    layout->addWidget(preview, 0, 0, 1, 2);

    auto *extensionLabel = new QLabel(QStringLiteral("Default File Extension"));
    cboDefaultExt = new QComboBox;
    cboDefaultExt->setObjectName(QStringLiteral("cboDefaultExt"));
    cboDefaultExt->setEditable(true);
    cboDefaultExt->setInsertPolicy(QComboBox::NoInsert);
    cboDefaultExt->addItems({QStringLiteral(".htm"), QStringLiteral(".html"), QStringLiteral(".jsp"), QStringLiteral(".asp")});
    extensionLabel->setBuddy(cboDefaultExt);
    layout->addWidget(extensionLabel, 1, 0);
    layout->addWidget(cboDefaultExt, 1, 1);
    layout->setRowStretch(2, 1);
    return panel;
}

QWidget *frmOptions::BuildReset()
{
    auto *panel = new QWidget;
    auto *layout = new QGridLayout(panel);
    cboReset = new QComboBox;
    cboReset->setObjectName(QStringLiteral("cboReset"));
    cboReset->setAccessibleName(QStringLiteral("Reset"));
    cmdReset = Button(QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    layout->addWidget(cboReset, 0, 0);
    layout->addWidget(cmdReset, 0, 1);
    layout->setColumnStretch(0, 1);
    lblResetDesc = Text(QString());
    lblResetDesc->setObjectName(QStringLiteral("lblResetDesc"));
    layout->addWidget(Framed(QStringLiteral("Description"), lblResetDesc), 1, 0, 1, 2);
    layout->setRowStretch(2, 1);
    return panel;
}
