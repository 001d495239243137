#pragma once

#include "wizard/GeneratedDocument.h"

#include <QString>

// The Created-By value for the output of "java -version": its first line, trimmed, or
// "Java 2 SDK" when the command could not run (the runner's "ERROR").
QString CreatedBy(const QString &versionText);

// A JAR manifest naming mainClass (as typed) and the Java that made it, a Text document
// with the caret at the start. Its lines are manifest headers, so "jar cfm" takes it.
GeneratedDocument GenerateManifest(const QString &mainClass, const QString &versionText);
