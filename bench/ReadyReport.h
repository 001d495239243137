#pragma once

// What a benchmark child reports on its standard output, shared by the editor's child and the
// bare-window floor: "ready" once its window is painted with the file in it (and its peak
// resident memory then), "typed" after 200 keys and a save.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace bench {

// Peak resident memory of this process in kB (VmHWM), or -1.
inline long PeakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Types 200 printable keys into target through the application's event path (event filters,
// key handling, status bar), then saves; reports the time and quits.
inline void TypeAndSave(QWidget *target, const std::function<void()> &save)
{
    QElapsedTimer clock;
    clock.start();
    for (int key = 0; key < 200; ++key) {
        const char letter = char('a' + key % 26);
        QTest::keyClick(target, letter);
    }
    save();
    QCoreApplication::processEvents();
    std::printf("typed %.3f\n", clock.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

// Reports "ready" after the first paint of window has run, then calls then().
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> then) : then(std::move(then)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [this] {
                std::printf("ready %ld\n", PeakResidentKilobytes());
                std::fflush(stdout);
                then();
            });
        }
        return false;
    }

private:
    std::function<void()> then;
};

} // namespace bench
