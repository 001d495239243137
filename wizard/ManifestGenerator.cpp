#include "wizard/ManifestGenerator.h"

#include "settings/modUtility.h"
#include "templates/IndentEngine.h"

QString CreatedBy(const QString &versionText)
{
    if (versionText == QStringLiteral("ERROR"))
        return QStringLiteral("Java 2 SDK");
    const QString lines = NormalizeLineEnds(versionText, false);
    return lines.left(lines.indexOf(LineBreak)).trimmed();
}

GeneratedDocument GenerateManifest(const QString &mainClass, const QString &versionText)
{
    return {QStringLiteral("Main-Class: ") + mainClass + LineBreak + QStringLiteral("Created-By: ") + CreatedBy(versionText), 0,
            DocumentEnvironment::Text};
}
