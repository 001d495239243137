#include "document/modJava.h"

#include <initializer_list>

namespace {

// The position of the nearest of the delimiters at or after start; -1 when none follows.
qsizetype NearestOf(const QString &text, qsizetype start, std::initializer_list<QStringView> delimiters)
{
    qsizetype nearest = -1;
    for (const QStringView delimiter : delimiters) {
        const qsizetype found = text.indexOf(delimiter, start);
        if (found >= 0 && (nearest < 0 || found < nearest))
            nearest = found;
    }
    return nearest;
}

} // namespace

QString FindClassName(const QString &text)
{
    qsizetype start = text.indexOf(u"public class ");
    if (start >= 0) {
        start += 13;
    } else {
        start = text.indexOf(u"class ");
        if (start < 0)
            return QString();
        start += 6;
    }
    const qsizetype end = NearestOf(text, start, {u" ", u"{", u"\r\n", u"\t"});
    return end < 0 ? QString() : text.mid(start, end - start);
}

QString FindPackageName(const QString &text, bool AddDot)
{
    qsizetype start = text.indexOf(u"package ");
    if (start < 0)
        return QString();
    start += 8;
    const qsizetype end = NearestOf(text, start, {u";", u" ", u"\r\n", u"\t"});
    if (end < 0)
        return QString();
    const QString name = text.mid(start, end - start);
    return AddDot ? name + u'.' : name;
}

QString QualifiedClassName(const QString &text)
{
    const QString className = FindClassName(text);
    return className.isEmpty() ? QString() : FindPackageName(text, true) + className;
}

QString FindPackageRoot(const QString &qualifiedName, const QString &filePath)
{
    const qsizetype steps = qualifiedName.isEmpty() ? 0 : qualifiedName.count(u'.') + 1;
    QString current = filePath;
    QString result = filePath;
    for (qsizetype step = 0; step < steps; ++step) {
        // A trailing "/" is the end of the folder reached so far, not a step up.
        const qsizetype separator = current.size() < 2 ? -1 : current.lastIndexOf(u'/', current.size() - 2);
        if (separator < 0)
            break;
        current.truncate(separator + 1);
        result = current;
    }
    return result;
}
