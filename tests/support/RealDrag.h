#pragma once

#include <QApplication>
#include <QEvent>
#include <QPoint>
#include <QProcess>
#include <QtTest>

// A drag from another program (korvel_dragsource, KORVEL_DRAG_SOURCE) to a point of this
// one's windows, with real pointer events through xdotool on an X server: what a user does
// dragging files out of a file manager. The source is stopped when this goes.
class RealDrag : public QObject {
public:
    // items: the paths of the files dragged, and "text:" followed by any text dragged.
    explicit RealDrag(const QStringList &items)
    {
        connect(&source, &QProcess::readyReadStandardOutput, this,
                [this] { output += QString::fromLocal8Bit(source.readAllStandardOutput()); });
        source.start(QStringLiteral(KORVEL_DRAG_SOURCE), items);
    }
    ~RealDrag() override
    {
        qApp->removeEventFilter(this);
        source.kill();
        source.waitForFinished();
    }
    RealDrag(const RealDrag &) = delete;
    RealDrag &operator=(const RealDrag &) = delete;

    // Presses the button on the source, moves to target (global coordinates) and lets go there
    // once the widget under it has heard of the drag. Whether every step came about.
    bool DropAt(const QPoint &target)
    {
        if (!QTest::qWaitFor([this] { return output.contains(QLatin1String("ready")); }))
            return false;
        const QStringList ready =
            output.section(QLatin1String("ready "), 1).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
        if (ready.size() != 2
            || !Xdotool(
                {QStringLiteral("mousemove"), ready[0], ready[1], QStringLiteral("mousedown"), QStringLiteral("1")})
            || !QTest::qWaitFor([this] { return output.contains(QLatin1String("dragging")); }))
            return false;
        qApp->installEventFilter(this);
        // The first move after the press starts the drag across the server, the next one reaches the target.
        if (!Xdotool({QStringLiteral("mousemove"), QString::number(target.x() + 2), QString::number(target.y())})
            || !Xdotool({QStringLiteral("mousemove"), QString::number(target.x()), QString::number(target.y())})
            || !QTest::qWaitFor([this] { return movesHeard > 0; }))
            return false;
        qApp->removeEventFilter(this);
        QCoreApplication::processEvents(); // the target's answer leaves before the release
        return Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    }

    // What the target answered the release with, as the source heard it; -1 before.
    int Action() const
    {
        const QString released = QStringLiteral("released ");
        return output.contains(released) ? output.section(released, 1).section(QLatin1Char('\n'), 0, 0).toInt() : -1;
    }
    // Whether the target has told the source that it is done with the drop.
    bool Finished() const { return output.contains(QLatin1String("finished")); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::DragMove)
            ++movesHeard;
        return QObject::eventFilter(watched, event);
    }

private:
    static bool Xdotool(const QStringList &arguments)
    {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), arguments);
        return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit
            && xdotool.exitCode() == 0;
    }

    QProcess source;
    QString output;
    int movesHeard = 0;
};
