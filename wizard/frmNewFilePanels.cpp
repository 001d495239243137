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
    txtClass = FilteredBox(panel, QStringLiteral("txtClass"), IdentifierCharacters);
    txtPackage = FilteredBox(panel, QStringLiteral("txtPackage"), IdentifierCharacters);
    txtSuperclass = {FilteredBox(panel, QStringLiteral("txtSuperclass(0)"), IdentifierCharacters),
                     Box(panel, QStringLiteral("txtSuperclass(1)"))};
    txtSuperclass.at(1)->setReadOnly(true);
    QPalette greyed = txtSuperclass.at(1)->palette();
    greyed.setColor(QPalette::Base, greyed.color(QPalette::Window));
    greyed.setColor(QPalette::Text, greyed.color(QPalette::Disabled, QPalette::Text));
    txtSuperclass.at(1)->setPalette(greyed);
    txtInterface = FilteredBox(panel, QStringLiteral("txtInterface"), IdentifierCharacters + QStringLiteral(", "));
    lblSuperclass = Label(QStringLiteral("extends"), txtSuperclass.at(0));

    auto *fields = new QGridLayout;
    fields->addWidget(Label(QStringLiteral("Class Name"), txtClass), 0, 0);
    fields->addWidget(txtClass, 0, 1);
    fields->addWidget(Label(QStringLiteral("Package Name"), txtPackage), 1, 0);
    fields->addWidget(txtPackage, 1, 1);
    fields->addWidget(lblSuperclass, 2, 0);
    fields->addWidget(txtSuperclass.at(0), 2, 1);
    fields->addWidget(txtSuperclass.at(1), 2, 1);
    fields->addWidget(Label(QStringLiteral("implements"), txtInterface), 3, 0);
    fields->addWidget(txtInterface, 3, 1);

    QGroupBox *type = Frame(QStringLiteral("Class Type"));
    optApplication = Option(QStringLiteral("optApplication"), QStringLiteral("Application"));
    optApplet = Option(QStringLiteral("optApplet"), QStringLiteral("Applet"));
    optServlet = Option(QStringLiteral("optServlet"), QStringLiteral("Servlet"));
    optJSPTag = Option(QStringLiteral("optJSPTag"), QStringLiteral("JSP Custom Tag"));
    for (QRadioButton *option : {optApplication, optApplet, optServlet, optJSPTag})
        type->layout()->addWidget(option);

    QGroupBox *properties = Frame(QStringLiteral("Class Properties"));
    chkPublic = {CheckBox(QStringLiteral("chkPublic(0)"), QStringLiteral("public"), true),
                 CheckBox(QStringLiteral("chkPublic(1)"), QStringLiteral("public"), true)};
    chkPublic.at(1)->setEnabled(false);
    chkAbstract = CheckBox(QStringLiteral("chkAbstract"), QStringLiteral("abstract"), false);
    chkFinal = CheckBox(QStringLiteral("chkFinal"), QStringLiteral("final"), false);
    auto *publicPlace = new QGridLayout;
    publicPlace->setContentsMargins(0, 0, 0, 0);
    publicPlace->addWidget(chkPublic.at(0), 0, 0);
    publicPlace->addWidget(chkPublic.at(1), 0, 0);
    static_cast<QVBoxLayout *>(properties->layout())->addLayout(publicPlace);
    properties->layout()->addWidget(chkAbstract);
    properties->layout()->addWidget(chkFinal);

    fraMethods = Frame(QStringLiteral("Methods"));
    fraMethods->setObjectName(QStringLiteral("fraMethods"));
    // Hidden for the kinds other than Application, it keeps its room: the dialog stays one
    // size, and OK and Cancel stay where they are.
    QSizePolicy keepRoom = fraMethods->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    fraMethods->setSizePolicy(keepRoom);
    chkConstructor = CheckBox(QStringLiteral("chkConstructor"), QStringLiteral("Constructor"), true);
    chkMain = CheckBox(QStringLiteral("chkMain"), QStringLiteral("main( )"), true);
    fraMethods->layout()->addWidget(chkConstructor);
    fraMethods->layout()->addWidget(chkMain);

    auto *frames = new QGridLayout;
    frames->addWidget(type, 0, 0, 2, 1);
    frames->addWidget(properties, 0, 1);
    frames->addWidget(fraMethods, 1, 1);
    auto *layout = new QVBoxLayout(panel);
    layout->addLayout(fields);
    layout->addLayout(frames);

    // On the button's state, however it changed: a click, the keyboard or a screen reader's
    // toggle action, which checks the button without clicking it.
    const std::pair<QRadioButton *, ClassKind> kinds[] = {{optApplication, ClassKind::Application},
                                                          {optApplet, ClassKind::Applet},
                                                          {optServlet, ClassKind::Servlet},
                                                          {optJSPTag, ClassKind::JSPTag}};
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
    txtTitle = Box(panel, QStringLiteral("txtTitle"));
    txtBackground = Box(panel, QStringLiteral("txtBackground"));
    auto *fields = new QFormLayout;
    fields->addRow(Label(QStringLiteral("Page Title"), txtTitle), txtTitle);
    fields->addRow(Label(QStringLiteral("Background Image"), txtBackground), txtBackground);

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
        txtColor.append(box);
        cmdColor.append(button);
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
    txtShortname = Box(panel, QStringLiteral("txtShortname"));
    txtURI = Box(panel, QStringLiteral("txtURI"));
    txtInfo = Box(panel, QStringLiteral("txtInfo"));
    txtNumTags = FilteredBox(panel, QStringLiteral("txtNumTags"), QStringLiteral("0-9"));
    txtNumTags->setMaxLength(2);
    txtNumTags->setAlignment(Qt::AlignRight);
    txtNumTags->setText(QStringLiteral("1"));
    auto *layout = new QFormLayout(panel);
    layout->addRow(Label(QStringLiteral("Shortname"), txtShortname), txtShortname);
    layout->addRow(Label(QStringLiteral("URI"), txtURI), txtURI);
    layout->addRow(Label(QStringLiteral("Info"), txtInfo), txtInfo);
    layout->addRow(Label(QStringLiteral("Number of Tags"), txtNumTags), txtNumTags);
    return panel;
}

QWidget *frmNewFile::BuildManifestPanel()
{
    auto *panel = new QWidget;
    txtMainClass = Box(panel, QStringLiteral("txtMainClass"));
    auto *note = new QLabel(QStringLiteral(
        "NOTE: The JAR Manifest file specifies the default class run by the JAR.  The \"Main-Class\" attribute should "
        "be the full class name, including the package.  Save this file as a text file (i.e. manifest.txt), preferably "
        "in the base folder of your JAR's file system.  When running the \"jar\" DOS command, specify this file as the "
        "manifest for the JAR."));
    note->setWordWrap(true);
    auto *layout = new QFormLayout(panel);
    layout->addRow(Label(QStringLiteral("Main-Class"), txtMainClass), txtMainClass);
    layout->addRow(note);
    return panel;
}
