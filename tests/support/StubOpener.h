#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// A stub xdg-open first on PATH while it lives: it records every argument it is given and
// exits with the status the test chooses (0 until told otherwise).
class StubOpener {
public:
    StubOpener() : savedPath(qgetenv("PATH"))
    {
        QFile opener(folder.filePath(QStringLiteral("xdg-open")));
        if (opener.open(QIODevice::WriteOnly))
            opener.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$KORVEL_TEST_OPENED\"\nexit \"$KORVEL_TEST_OPENER_EXIT\"\n");
        opener.close();
        opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(folder.path()) + ':' + savedPath);
        qputenv("KORVEL_TEST_OPENED", QFile::encodeName(RecordPath()));
        ExitWith(0);
    }
    ~StubOpener() { qputenv("PATH", savedPath); }
    StubOpener(const StubOpener &) = delete;
    StubOpener &operator=(const StubOpener &) = delete;

    void ExitWith(int status) { qputenv("KORVEL_TEST_OPENER_EXIT", QByteArray::number(status)); }
    // The arguments of every start so far, in order.
    QStringList Opened() const
    {
        QFile record(RecordPath());
        if (!record.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString RecordPath() const { return folder.filePath(QStringLiteral("opened.txt")); }

    QTemporaryDir folder;
    QByteArray savedPath;
};
