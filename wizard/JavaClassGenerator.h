#pragma once

#include "wizard/GeneratedDocument.h"
#include "wizard/GeneratedLines.h"

#include <QString>

// The kinds of class the New File dialog writes; the values are the codes kept in the
// settings.
enum class ClassKind { Application = 0, Applet = 1, Servlet = 2, JSPTag = 3 };

// The Java tab's fields as typed; texts are used without trimming.
struct JavaClassFields {
    ClassKind kind = ClassKind::Application;
    QString className;
    QString packageName;
    QString superclass; // Application only: "", "Object" and "java.lang.Object" extend nothing
    QString interfaces;
    bool isPublic = true; // Application only: the other kinds are always public
    bool isAbstract = false;
    bool isFinal = false;
    bool constructor = true; // Application only
    bool mainMethod = true;  // Application only
};

// The superclass that a kind other than Application always extends, as its locked
// "extends" box shows it; "" for Application.
QString KindSuperclass(ClassKind kind);

// The skeleton class, a Java document, the caret in the first body to fill in.
GeneratedDocument GenerateJavaClass(const JavaClassFields &fields, const CodeFormat &format);
