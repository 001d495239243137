#pragma once

#include "support/ExternalTool.h"

#include <QDir>
#include <QFile>

// A class demo.Main that prints "from the jar", for trying out generated manifests.
inline ToolRun CompileJarMain(const QString &folder)
{
    QDir(folder).mkpath(QStringLiteral("demo"));
    QFile source(QDir(folder).filePath(QStringLiteral("demo/Main.java")));
    if (!source.open(QIODevice::WriteOnly))
        return {false, source.errorString()};
    source.write("package demo;\npublic class Main {\n  public static void main(String[] a) {\n"
                 "    System.out.println(\"from the jar\");\n  }\n}\n");
    source.close();
    return RunTool(QStringLiteral("javac"), {QStringLiteral("demo/Main.java")}, folder);
}

// Builds app.jar from demo/Main.class with the manifest file through jar cfm, then runs it
// with java -jar; the failing step's run, else the run of the jar.
inline ToolRun RunJarWithManifest(const QString &folder, const QString &manifest)
{
    const ToolRun jar = RunTool(QStringLiteral("jar"),
                                {QStringLiteral("cfm"), QStringLiteral("app.jar"), manifest, QStringLiteral("demo/Main.class")},
                                folder);
    if (!jar.ok)
        return jar;
    return RunTool(QStringLiteral("java"), {QStringLiteral("-jar"), QStringLiteral("app.jar")}, folder);
}
