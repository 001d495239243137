#pragma once

#include "support/TestEnvironment.h"
#include "wizard/JavaClassGenerator.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

// Writes an executable sh script below the environment's folder; its full path.
inline QString WriteProgram(const TestEnvironment &environment, const QString &name, const QByteArray &script)
{
    const QString path = environment.WriteFile(name, "#!/bin/sh\n" + script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// A terminal that runs the script of "-e sh FILE" with Enter on its input and records, in
// record, its folder and everything the script wrote; started without arguments it records
// only its folder.
inline QString WriteStubTerminal(const TestEnvironment &environment, const QString &name, const QString &record)
{
    const QByteArray quotedRecord = "'" + QFile::encodeName(record) + "'";
    return WriteProgram(environment, name,
                        "PATH=\"$PATH:/usr/bin:/bin\"\n"
                        "{ pwd; [ $# -ge 3 ] && printf '\\n' | \"$2\" \"$3\"; } > " + quotedRecord + ".part 2>&1\n"
                        "mv " + quotedRecord + ".part " + quotedRecord + "\n");
}

// The JDK's compiler, its links resolved.
inline QString RealJavac()
{
    return QFileInfo(QStandardPaths::findExecutable(QStringLiteral("javac"))).canonicalFilePath();
}

// The servlet the New File wizard writes for className in packageName, as the file's bytes.
inline QByteArray WizardServlet(const QString &className, const QString &packageName = QString())
{
    JavaClassFields fields;
    fields.kind = ClassKind::Servlet;
    fields.className = className;
    fields.packageName = packageName;
    return GenerateJavaClass(fields, CodeFormat{}).text.toUtf8();
}

// Takes CLASSPATH out of the environment for as long as it lives, so nothing is configured.
class NoClassPathVariable {
public:
    NoClassPathVariable() : saved(qgetenv("CLASSPATH")) { qunsetenv("CLASSPATH"); }
    ~NoClassPathVariable()
    {
        if (!saved.isNull())
            qputenv("CLASSPATH", saved);
    }
    NoClassPathVariable(const NoClassPathVariable &) = delete;
    NoClassPathVariable &operator=(const NoClassPathVariable &) = delete;

private:
    QByteArray saved;
};
