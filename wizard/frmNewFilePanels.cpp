#include "wizard/frmNewFile.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

// The four panels of the tab strip, in tab order; their controls carry the names the rest
// of the program and the tests know them by.

namespace {

QLineEdit *Box(QWidget *owner, const QString &name)
{
    auto *box = new QLineEdit(owner);
    box->setObjectName(name);
    return box;
}

// A box that discards the characters it does not take, typed or pasted.
QLineEdit *FilteredBox(QWidget *owner, const QString &name, const QString &accepted)
{
    QLineEdit *box = Box(owner, name);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1Char('[') + accepted + QStringLiteral("]*")), box));
    return box;
}

const QString IdentifierCharacters = QStringLiteral("0-9A-Za-z.");

QLabel *Label(const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

QCheckBox *CheckBox(const QString &name, const QString &caption, bool ticked)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setChecked(ticked);
    return box;
}

QRadioButton *Option(const QString &name, const QString &caption)
{
    auto *option = new QRadioButton(caption);
    option->setObjectName(name);
    return option;
}

QGroupBox *Frame(const QString &caption)
{
    auto *frame = new QGroupBox(caption);
    frame->setLayout(new QVBoxLayout);
    return frame;
}

} // namespace

QWidget *frmNewFile::BuildJavaPanel()
{
    auto *panel = new QWidget;
    classBox = FilteredBox(panel, QStringLiteral("txtClass"), IdentifierCharacters);
    packageBox = FilteredBox(panel, QStringLiteral("txtPackage"), IdentifierCharacters);
    superclassBoxes = {FilteredBox(panel, QStringLiteral("txtSuperclass(0)"), IdentifierCharacters),
                       Box(panel, QStringLiteral("txtSuperclass(1)"))};
    superclassBoxes.at(1)->setReadOnly(true);
    QPalette greyed = superclassBoxes.at(1)->palette();
    greyed.setColor(QPalette::Base, greyed.color(QPalette::Window));
    greyed.setColor(QPalette::Text, greyed.color(QPalette::Disabled, QPalette::Text));
    superclassBoxes.at(1)->setPalette(greyed);
    interfaceBox = FilteredBox(panel, QStringLiteral("txtInterface"), IdentifierCharacters + QStringLiteral(", "));
    superclassLabel = Label(QStringLiteral("extends"), superclassBoxes.at(0));

    auto *fields = new QGridLayout;
    fields->addWidget(Label(QStringLiteral("Class Name"), classBox), 0, 0);
    fields->addWidget(classBox, 0, 1);
    fields->addWidget(Label(QStringLiteral("Package Name"), packageBox), 1, 0);
    fields->addWidget(packageBox, 1, 1);
    fields->addWidget(superclassLabel, 2, 0);
    fields->addWidget(superclassBoxes.at(0), 2, 1);
    fields->addWidget(superclassBoxes.at(1), 2, 1);
    fields->addWidget(Label(QStringLiteral("implements"), interfaceBox), 3, 0);
    fields->addWidget(interfaceBox, 3, 1);

    QGroupBox *type = Frame(QStringLiteral("Class Type"));
    applicationOption = Option(QStringLiteral("optApplication"), QStringLiteral("Application"));
    appletOption = Option(QStringLiteral("optApplet"), QStringLiteral("Applet"));
    servletOption = Option(QStringLiteral("optServlet"), QStringLiteral("Servlet"));
    tagOption = Option(QStringLiteral("optJSPTag"), QStringLiteral("JSP Custom Tag"));
    for (QRadioButton *option : {applicationOption, appletOption, servletOption, tagOption})
        type->layout()->addWidget(option);

    QGroupBox *properties = Frame(QStringLiteral("Class Properties"));
    publicBoxes = {CheckBox(QStringLiteral("chkPublic(0)"), QStringLiteral("public"), true),
                   CheckBox(QStringLiteral("chkPublic(1)"), QStringLiteral("public"), true)};
    publicBoxes.at(1)->setEnabled(false);
    abstractBox = CheckBox(QStringLiteral("chkAbstract"), QStringLiteral("abstract"), false);
    finalBox = CheckBox(QStringLiteral("chkFinal"), QStringLiteral("final"), false);
    auto *publicPlace = new QGridLayout;
    publicPlace->setContentsMargins(0, 0, 0, 0);
    publicPlace->addWidget(publicBoxes.at(0), 0, 0);
    publicPlace->addWidget(publicBoxes.at(1), 0, 0);
    static_cast<QVBoxLayout *>(properties->layout())->addLayout(publicPlace);
    properties->layout()->addWidget(abstractBox);
    properties->layout()->addWidget(finalBox);

    methodsFrame = Frame(QStringLiteral("Methods"));
    methodsFrame->setObjectName(QStringLiteral("fraMethods"));
    // Hidden for the kinds other than Application, it keeps its room: the dialog stays one
    // size, and OK and Cancel stay where they are.
    QSizePolicy keepRoom = methodsFrame->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    methodsFrame->setSizePolicy(keepRoom);
    constructorBox = CheckBox(QStringLiteral("chkConstructor"), QStringLiteral("Constructor"), true);
    mainBox = CheckBox(QStringLiteral("chkMain"), QStringLiteral("main( )"), true);
    methodsFrame->layout()->addWidget(constructorBox);
    methodsFrame->layout()->addWidget(mainBox);

    auto *frames = new QGridLayout;
    frames->addWidget(type, 0, 0, 2, 1);
    frames->addWidget(properties, 0, 1);
    frames->addWidget(methodsFrame, 1, 1);
    auto *layout = new QVBoxLayout(panel);
    layout->addLayout(fields);
    layout->addLayout(frames);

    // On the button's state, however it changed: a click, the keyboard or a screen reader's
    // toggle action, which checks the button without clicking it.
    const std::pair<QRadioButton *, ClassKind> kinds[] = {{applicationOption, ClassKind::Application},
                                                          {appletOption, ClassKind::Applet},
                                                          {servletOption, ClassKind::Servlet},
                                                          {tagOption, ClassKind::JSPTag}};
    for (const auto &[option, kind] : kinds) {
        connect(option, &QRadioButton::toggled, this, [this, kind](bool checked) {
            if (checked)
                LayOutKind(kind);
        });
    }
    return panel;
}

QWidget *frmNewFile::BuildWebPagePanel()
{
    auto *panel = new QWidget;
    titleBox = Box(panel, QStringLiteral("txtTitle"));
    backgroundBox = Box(panel, QStringLiteral("txtBackground"));
    auto *fields = new QFormLayout;
    fields->addRow(Label(QStringLiteral("Page Title"), titleBox), titleBox);
    fields->addRow(Label(QStringLiteral("Background Image"), backgroundBox), backgroundBox);

    auto *colors = new QGroupBox(QStringLiteral("Colors"));
    auto *grid = new QGridLayout(colors);
    const QStringList captions = {QStringLiteral("Background"), QStringLiteral("Text"), QStringLiteral("Hyperlink"),
                                  QStringLiteral("Visited Link"), QStringLiteral("Active Link")};
    for (int index = 0; index < captions.size(); ++index) {
        const QString number = QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
        QLineEdit *box = Box(colors, QStringLiteral("txtColor") + number);
        auto *button = new QToolButton(colors);
        button->setObjectName(QStringLiteral("cmdColor") + number);
        button->setAccessibleName(captions.at(index) + QStringLiteral(" colour"));
        grid->addWidget(Label(captions.at(index), box), index, 0);
        grid->addWidget(box, index, 1);
        grid->addWidget(button, index, 2);
        colorBoxes.append(box);
        colorButtons.append(button);
        connect(button, &QToolButton::clicked, this, [this, index] { ChooseColor(index); });
    }

    auto *layout = new QVBoxLayout(panel);
    layout->addLayout(fields);
    layout->addWidget(colors);
    layout->addWidget(new QLabel(QStringLiteral("TIP: Leave a field blank to use the browser's default.")));
    layout->addStretch();
    return panel;
}

QWidget *frmNewFile::BuildTagLibraryPanel()
{
    auto *panel = new QWidget;
    shortNameBox = Box(panel, QStringLiteral("txtShortname"));
    uriBox = Box(panel, QStringLiteral("txtURI"));
    infoBox = Box(panel, QStringLiteral("txtInfo"));
    tagCountBox = FilteredBox(panel, QStringLiteral("txtNumTags"), QStringLiteral("0-9"));
    tagCountBox->setMaxLength(2);
    tagCountBox->setAlignment(Qt::AlignRight);
    tagCountBox->setText(QStringLiteral("1"));
    auto *layout = new QFormLayout(panel);
    layout->addRow(Label(QStringLiteral("Shortname"), shortNameBox), shortNameBox);
    layout->addRow(Label(QStringLiteral("URI"), uriBox), uriBox);
    layout->addRow(Label(QStringLiteral("Info"), infoBox), infoBox);
    layout->addRow(Label(QStringLiteral("Number of Tags"), tagCountBox), tagCountBox);
    return panel;
}

QWidget *frmNewFile::BuildManifestPanel()
{
    auto *panel = new QWidget;
    mainClassBox = Box(panel, QStringLiteral("txtMainClass"));
    auto *note = new QLabel(QStringLiteral(
        "NOTE: The JAR Manifest file specifies the default class run by the JAR.  The \"Main-Class\" attribute should "
        "be the full class name, including the package.  Save this file as a text file (i.e. manifest.txt), preferably "
        "in the base folder of your JAR's file system.  When running the \"jar\" DOS command, specify this file as the "
        "manifest for the JAR."));
    note->setWordWrap(true);
    auto *layout = new QFormLayout(panel);
    layout->addRow(Label(QStringLiteral("Main-Class"), mainClassBox), mainClassBox);
    layout->addRow(note);
    return panel;
}
