#include "javatools/ClassPath.h"

#include "container/WebApplicationRoot.h"
#include "javatools/JarDirectory.h"
#include "settings/modUtility.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

const QChar Separator = QLatin1Char(':');

// Every jar of folder, in name order (as java reads a "folder/*" entry: .jar and .JAR).
QStringList JarsOf(const QString &folder)
{
    QStringList jars;
    const QDir directory(QDir::cleanPath(folder));
    const QStringList names = directory.entryList({QStringLiteral("*.jar"), QStringLiteral("*.JAR")}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        jars.append(directory.filePath(name));
    return jars;
}

// WEB-INF/classes and the WEB-INF/lib jars of the web application around the source.
QStringList WebApplicationEntries(const QString &sourcePath)
{
    const QString application = WebApplicationFolder(QDir::cleanPath(sourcePath));
    if (application.isEmpty())
        return {};
    const QString webInf = QDir(application).filePath(QStringLiteral("WEB-INF"));
    return QStringList{webInf + QStringLiteral("/classes")} + JarsOf(webInf + QStringLiteral("/lib"));
}

// The entries of a ":" list, relative ones counted from base; "/*" stands for the jars of a
// folder and, with tilde, a leading "~" for the home folder.
QStringList ListEntries(const QString &list, const QString &base, bool tilde)
{
    QStringList entries;
    for (QString entry : list.split(Separator, Qt::SkipEmptyParts)) {
        if (tilde && (entry == QStringLiteral("~") || entry.startsWith(QStringLiteral("~/"))))
            entry = QDir::homePath() + entry.mid(1);
        if (entry == QStringLiteral("*") || entry.endsWith(QStringLiteral("/*")))
            entries += JarsOf(QDir(base).absoluteFilePath(entry.chopped(1)));
        else
            entries.append(QDir::cleanPath(QDir(base).absoluteFilePath(entry)));
    }
    return entries;
}

bool HoldsServletApi(const QString &entry)
{
    const QFileInfo info(entry);
    if (info.isDir())
        return QFileInfo(QDir(entry).filePath(QStringLiteral("javax/servlet"))).isDir();
    return JarHoldsFolder(entry, QByteArrayLiteral("javax/servlet/"));
}

} // namespace

QStringList BuildClassPath(const ClassPathSources &sources)
{
    const QString root = QDir::cleanPath(sources.packageRoot);
    QStringList candidates{root};
    candidates += WebApplicationEntries(sources.sourcePath);
    candidates += ListEntries(sources.setting, root, true);
    candidates += ListEntries(sources.environment, root, false);

    QStringList entries;
    QSet<QString> seen;
    const auto add = [&](const QString &entry) {
        const QFileInfo info(entry);
        if (!info.isDir() && !info.isFile())
            return;
        if (entry.contains(Separator) && entry != root)
            return;
        const QString key = info.canonicalFilePath();
        if (seen.contains(key))
            return;
        seen.insert(key);
        entries.append(entry == root && root.contains(Separator) ? QStringLiteral(".") : entry);
    };
    for (const QString &entry : std::as_const(candidates))
        add(entry);
    if (ImportsServletApi(sources.sourceText)) {
        bool held = false;
        for (const QString &entry : std::as_const(entries))
            held = held || HoldsServletApi(entry == QStringLiteral(".") ? root : entry);
        if (!held) {
            for (const QString &jar : sources.servletApiJars)
                add(jar);
        }
    }
    return entries;
}

ClassPathSources ProgramClassPathSources(const QString &packageRoot, const QString &sourcePath, const QString &sourceText)
{
    ClassPathSources sources;
    sources.packageRoot = packageRoot;
    sources.sourcePath = sourcePath;
    sources.sourceText = sourceText;
    sources.setting = GetTextSetting(SettingKeys::ClassPath);
    sources.environment = QString::fromLocal8Bit(qgetenv("CLASSPATH"));
    sources.servletApiJars = {QStringLiteral("/usr/share/java/servlet-api.jar"), QStringLiteral("/usr/share/java/jsp-api.jar")};
    return sources;
}

QString JoinedClassPath(const QStringList &entries)
{
    return entries.join(Separator);
}

bool ImportsServletApi(const QString &text)
{
    static const QRegularExpression import(QStringLiteral("\\bimport\\s+(?:static\\s+)?javax\\s*\\.\\s*servlet\\s*[.;]"));
    return import.match(text).hasMatch();
}
