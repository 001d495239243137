#pragma once

#include "templates/CodeFormat.h"
#include "templates/TemplateMenu.h"

#include <QList>
#include <QString>
#include <QStringList>

class EditBuffer;

// The fragments of the Java menu. Each one goes in at the caret as one undoable change, laid
// out in the format's indent unit and brace format at the level of the line where it lands, and
// leaves selected what the user has to fill in.

enum class JavaTemplate {
    Println,
    ForLoop,
    TryCatch,
    ActionListener,
    FocusListener,
    HyperlinkListener,
    ItemListener,
    KeyListener,
    ListSelectionListener,
    MouseListener,
    MouseMotionListener,
    WindowListener,
    CenterWindow,
    WindowIcon,
    LookAndFeel,
    Thread,
    Pause,
    RegisteredODBC,
    UnregisteredODBC,
    SqlFormat,
};

// "System.out.println(" + the selection + ");", the caret in front of the former selection.
void InsertPrintStatement(EditBuffer &buffer);
void InsertForLoop(EditBuffer &buffer, const CodeFormat &format);
void InsertTryCatch(EditBuffer &buffer, const CodeFormat &format);
// An anonymous listener with an empty body per method; one with a single method wraps the
// selected lines.
void InsertListener(EditBuffer &buffer, const CodeFormat &format, const QString &listener, const QStringList &methods,
                    const QString &event);
void InsertHyperlinkListener(EditBuffer &buffer, const CodeFormat &format);
void InsertListSelectionListener(EditBuffer &buffer, const CodeFormat &format);
void InsertWindowListener(EditBuffer &buffer, const CodeFormat &format);
void InsertCenterWindow(EditBuffer &buffer, const CodeFormat &format);
void InsertWindowIcon(EditBuffer &buffer, const CodeFormat &format);
void InsertLookAndFeel(EditBuffer &buffer, const CodeFormat &format);
void InsertThread(EditBuffer &buffer, const CodeFormat &format);
void InsertPause(EditBuffer &buffer, const CodeFormat &format);
// index 0: a registered ODBC source; 1: a database file through its driver.
void InsertODBC(EditBuffer &buffer, const CodeFormat &format, int index);
void InsertSqlFormat(EditBuffer &buffer, const CodeFormat &format);

void InsertJavaTemplate(EditBuffer &buffer, const CodeFormat &format, JavaTemplate item);

// The listeners that InsertListener generates.
struct JavaListener {
    JavaTemplate item;
    QString listener;
    QStringList methods;
    QString event;
};
const QList<JavaListener> &JavaListeners();

const TemplateMenu<JavaTemplate> &JavaMenu();
