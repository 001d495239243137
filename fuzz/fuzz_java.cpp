// Any text as a Java source and a file path: the readers find only what stands in the text,
// cut at their delimiters, and the package root is always a folder of the path.
#include "FuzzCheck.h"
#include "settings/modUtility.h"
#include "document/modJava.h"

#include <initializer_list>

namespace {

bool HoldsAny(const QString &text, std::initializer_list<QStringView> delimiters)
{
    for (const QStringView delimiter : delimiters) {
        if (text.contains(delimiter))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    // The path is the first line, the source text the rest.
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype newline = input.indexOf(u'\n');
    const QString path = newline < 0 ? QString() : input.left(newline);
    const QString text = NormalizeLineEnds(input.mid(newline + 1), false);

    const QString className = FindClassName(text);
    Require(text.contains(className), "the class name stands in the text");
    Require(!HoldsAny(className, {u" ", u"{", u"\r\n", u"\t"}), "the class name holds no delimiter");
    const QString package = FindPackageName(text, false);
    Require(text.contains(package), "the package name stands in the text");
    Require(!HoldsAny(package, {u";", u" ", u"\r\n", u"\t"}), "the package name holds no delimiter");
    const QString dotted = FindPackageName(text, true);
    Require(dotted.isEmpty() ? package.isEmpty() : dotted == package + u'.', "AddDot adds one dot");

    const QString qualified = QualifiedClassName(text);
    Require(qualified.isEmpty() == className.isEmpty(), "a qualified name exactly when a class is declared");
    Require(className.isEmpty() || qualified.endsWith(className), "the qualified name ends in the class name");

    const QString root = FindPackageRoot(qualified, path);
    Require(path.startsWith(root), "the package root is a start of the path");
    Require(root == path || root.endsWith(u'/'), "the package root is a folder");
    return 0;
}
