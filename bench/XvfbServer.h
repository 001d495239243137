#pragma once

// An Xvfb server of a benchmark's own, so that its children draw through the real X11 path.

#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <unistd.h>

namespace bench {

class XvfbServer {
public:
    // Starts the server and, once it answers, points environment's children at it; false when
    // it did not start.
    bool Start(QProcessEnvironment &environment)
    {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return false;
        // The server writes its display number to the inherited descriptor once it accepts
        // clients.
        server.setStandardOutputFile(QProcess::nullDevice());
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QString::number(pipe[1]), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp")});
        ::close(pipe[1]);
        char number[16] = {};
        const bool started = server.waitForStarted(5000) && ::read(pipe[0], number, sizeof number - 1) > 0;
        ::close(pipe[0]);
        if (!started) {
            std::fprintf(stderr, "Xvfb did not start\n");
            return false;
        }
        environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number).trimmed());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return true;
    }

    ~XvfbServer()
    {
        if (server.state() == QProcess::NotRunning)
            return;
        server.terminate();
        server.waitForFinished(3000);
    }

private:
    QProcess server;
};

} // namespace bench
