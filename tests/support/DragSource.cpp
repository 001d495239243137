// A program of its own to drag from, since a drag between two windows of one program never
// passes the X server: korvel_dragsource [text:TEXT] [PATH...] shows a small window which,
// pressed, drags the files at PATH (and TEXT, if given) until the mouse button is released.
// It says on its standard output where it is ("ready X Y", the window's centre), when the
// drag starts ("dragging"), what the target answered when the button was released
// ("released ACTION", 0 for a refusal) and when the target reported the drop done
// ("finished"). It stays to hand over the data to the target until it is stopped.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class DragSource : public QWidget {
public:
    QList<QUrl> files;
    QString text;

protected:
    void showEvent(QShowEvent *) override
    {
        QTimer::singleShot(0, this, [this] {
            const QPoint centre = mapToGlobal(rect().center());
            std::printf("ready %d %d\n", centre.x(), centre.y());
            std::fflush(stdout);
        });
    }

    void mousePressEvent(QMouseEvent *) override
    {
        auto *data = new QMimeData;
        if (!files.isEmpty())
            data->setUrls(files);
        if (!text.isEmpty())
            data->setText(text);
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        // Once the release has been answered, the drag waits for the target to finish the drop.
        connect(drag, &QObject::destroyed, this, [] {
            std::printf("finished\n");
            std::fflush(stdout);
        });
        std::printf("dragging\n");
        std::fflush(stdout);
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        std::printf("released %d\n", static_cast<int>(action));
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    DragSource source;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("text:")))
            source.text = argument.mid(5);
        else
            source.files.append(QUrl::fromLocalFile(argument));
    }
    source.setWindowTitle(QStringLiteral("korvel-drag-source"));
    source.setGeometry(1160, 880, 100, 100);
    source.show();
    return QApplication::exec();
}
