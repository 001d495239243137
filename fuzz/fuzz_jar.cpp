// Any bytes as a jar on the class path: reading its central directory never goes past the
// file, and a folder is found only when its name stands in the bytes.
#include "FuzzCheck.h"
#include "javatools/JarDirectory.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.jar"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(), "the input is written");
    file.close();
    for (const QByteArray &name : {QByteArray("javax/servlet/"), QByteArray("META-INF/")}) {
        if (JarHoldsFolder(path, name))
            Require(bytes.contains(name), "a folder found is named in the archive");
    }
    return 0;
}
