#pragma once

#include <QString>
#include <QStringList>

// The HTML page that shows an applet: read back into the View Applet fields, and written
// from them. Texts have CR LF line ends.

struct AppletPage {
    QString archive;
    QString width = QStringLiteral("300");
    QString height = QStringLiteral("300");
    QStringList parameters; // the inside of each PARAM tag
    bool hasApplet = false; // the text holds an APPLET tag
};

// The applet's size, archive and parameters from a page's text; what is missing keeps its
// default. A PARAM tag's NAME and VALUE come out in the HTMLCase setting's case. An attribute's
// value is the text between the first two double quotes after its name, which need not be its
// own when it is not quoted.
AppletPage ReadAppletPage(const QString &text);

// className after its last "." (all of it without a dot).
QString SimpleClassName(const QString &className);

// Whether a simple class name can name a page inside the package root: not empty, not "."
// or "..", and without "/".
bool IsPageName(const QString &simpleName);

// A parameter as the list holds it: NAME="name" VALUE="value".
QString AppletParameter(const QString &name, const QString &value);

// The number a size field is written as: its leading number rounded to a 16-bit integer;
// 300 when it has none, does not fit, or is not greater than 0.
int AppletSize(const QString &field);

// The page for the applet className, its tags in the HTMLCase setting's case, without the
// final line break that the file writer adds.
QString AppletPageText(const QString &className, const AppletPage &page);
