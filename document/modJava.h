#pragma once

#include <QString>

// Readers of a Java source text (lines ending in CR LF) that find what the Java tools and
// Save As need without parsing: the first matching declaration wins wherever it stands,
// in a comment or a string too. None of them fails; they return "" when nothing is found.

// The name after the first "public class ", else after the first "class ", up to the next
// blank, "{", CR LF or tab; "" when there is no such declaration or no delimiter follows.
QString FindClassName(const QString &text);

// The name after the first "package ", up to the next ";", blank, CR LF or tab, followed
// by "." when AddDot is set; "" when there is none.
QString FindPackageName(const QString &text, bool AddDot);

// The package name with its dot followed by the class name: "com.example.Foo", "Foo"
// without a package, "" when no class is declared.
QString QualifiedClassName(const QString &text);

// The folder at the root of the package hierarchy of filePath, ending in "/": one folder
// up per part of qualifiedName. Stops at the last folder reached when the path runs out;
// gives filePath unchanged for an empty name or a path without a "/".
QString FindPackageRoot(const QString &qualifiedName, const QString &filePath);
