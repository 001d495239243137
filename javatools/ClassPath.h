#pragma once

#include <QString>
#include <QStringList>

// Where the class path of a compile and of a run comes from.
struct ClassPathSources {
    QString packageRoot; // the folder javac and java run in
    QString sourcePath;  // the source file, which may lie in a web application
    QString sourceText;
    QString setting;     // "[Java]" "ClassPath": ":" between entries, "~" the home folder, "/*" a folder's jars
    QString environment; // CLASSPATH: ":" between entries, "/*" a folder's jars
    QStringList servletApiJars; // for a source that imports javax.servlet
};

// The class path, each entry once and only when it exists, in this order: the package
// root; WEB-INF/classes and the jars of WEB-INF/lib (in name order) of the source's web
// application (the nearest folder at or above it with a WEB-INF of this user's); the
// setting's entries; the environment's; the servlet API jars when the source imports
// javax.servlet and nothing before holds that package. Relative entries count from the package root. The package
// root is given as "." (the folder javac and java run in) when its path holds a ":", which a
// class path would split; any other such entry is left out.
QStringList BuildClassPath(const ClassPathSources &sources);

// The sources for a document as the program finds them: the stored setting, the process's
// CLASSPATH and the servlet and JSP API jars of Debian's libservlet-api-java and
// libjsp-api-java.
ClassPathSources ProgramClassPathSources(const QString &packageRoot, const QString &sourcePath,
                                         const QString &sourceText);

// The entries as javac's and java's -classpath take them, joined by ":".
QString JoinedClassPath(const QStringList &entries);

// Whether the source text imports any part of javax.servlet (a single type, a package on
// demand, a static member).
bool ImportsServletApi(const QString &text);
