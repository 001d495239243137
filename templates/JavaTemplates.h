#pragma once

#include "templates/TemplateMenu.h"

#include <QList>
#include <QString>
#include <QStringList>

class EditBuffer;

// The fragments of the Java menu. Each one goes in at the caret as one undoable change, laid
// out in the user's indent unit and brace format at the level of the line where it lands, and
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
void InsertForLoop(EditBuffer &buffer);
void InsertTryCatch(EditBuffer &buffer);
// An anonymous listener with an empty body per method; one with a single method wraps the
// selected lines.
void InsertListener(EditBuffer &buffer, const QString &listener, const QStringList &methods, const QString &event);
void InsertHyperlinkListener(EditBuffer &buffer);
void InsertListSelectionListener(EditBuffer &buffer);
void InsertWindowListener(EditBuffer &buffer);
void InsertCenterWindow(EditBuffer &buffer);
void InsertWindowIcon(EditBuffer &buffer);
void InsertLookAndFeel(EditBuffer &buffer);
void InsertThread(EditBuffer &buffer);
void InsertPause(EditBuffer &buffer);
// index 0: a registered ODBC source; 1: a database file through its driver.
void InsertODBC(EditBuffer &buffer, int index);
void InsertSqlFormat(EditBuffer &buffer);

void InsertJavaTemplate(EditBuffer &buffer, JavaTemplate item);

// The listeners that InsertListener generates.
struct JavaListener {
    JavaTemplate item;
    QString listener;
    QStringList methods;
    QString event;
};
const QList<JavaListener> &JavaListeners();

const TemplateMenu<JavaTemplate> &JavaMenu();
