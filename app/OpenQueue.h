#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// Files asked for from outside the window (by a later start of the program, or dropped from
// another program) open one after another in the order asked, and only while no modal window
// is up: the message box of one file never opens inside another box, nor inside a dialog the
// user is answering.
class OpenQueue : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<void(const QString &path)>;

    explicit OpenQueue(Opener opener, QObject *parent = nullptr);

    // Opens path once the files asked for before it have opened, from the event loop.
    void Add(const QString &path);

private:
    void Open();

    Opener opener;
    QStringList waiting;
    QTimer next;
    bool opening = false;
};
