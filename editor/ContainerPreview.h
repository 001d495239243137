#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>

#include <functional>

class PreviewBrowser;
class QLineEdit;

// A preview pane's way to the servlet container: whether its page goes there, the address
// the container serves it at, and what the pane shows about the container (in the empty
// base URL field and the browser's tooltip).
class ContainerPreview : public QObject {
    Q_OBJECT
public:
    explicit ContainerPreview(QLineEdit *baseUrl, QObject *parent = nullptr);

    // Whether the preview of the document at filePath goes through the container: a JSP page
    // or a page of a web application. Says so in the pane.
    bool Takes(const QString &filePath);
    // The pane shows something else now: what it says of the container goes, and an answer
    // still on its way is dropped.
    void Leave();

    // Gives show the address of tempPath, the page of the document at filePath, once the
    // container serves its web application to browser; an empty address when the container
    // cannot (the pane then shows the page as without it). Only the last request's answer
    // comes.
    void Address(PreviewBrowser &browser, const QString &filePath, const QString &tempPath,
                 std::function<void(const QUrl &)> show);

private:
    void ShowStatus();

    QLineEdit *baseUrl;
    QPointer<QWidget> browserWidget;
    bool active = false;
    int asked = 0;
    QString pageError; // why the container could not serve this pane's page, "" when it did
    QSet<QString> headersGiven; // origin and secret of each origin the browser sends it to
};
