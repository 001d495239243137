#pragma once

#include "document/DocumentFormat.h"

#include <QUrl>
#include <QWidget>

#include <memory>

class ContainerPreview;
class PreviewBrowser;
class PreviewRoot;
class QLabel;
class QLineEdit;
class QToolButton;

// What a preview shows: the document's text, and where and how its temporary file is written.
struct PreviewSource {
    QString filePath; // "" for an untitled document
    int id = 0;
    QString text;
    DocumentFormat format;
};

// What the next refresh does with the browser (the timer's tag: "0" and "1").
enum class PreviewTag { Reload, Navigate };

// The preview pane of a web document: the alternate base URL field, the refresh button and
// the browser, which is made at the first refresh so that the web engine loads only then.
class PreviewPane : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPane(QWidget *parent = nullptr);
    ~PreviewPane() override;

    // Writes the temporary file, then navigates to the preview (Tag Navigate, or the
    // preview's address changed since the last navigation) or reloads the page shown. Without
    // a base URL the browser reaches the file through a local origin of its own, rooted at
    // the file's folder, made anew whenever the file is another.
    void Refresh(const PreviewSource &source);
    // The field and the button above the browser when Web/AltBaseURL is set, else the
    // browser alone.
    void LayOut();
    // The base URL field takes the text area's background once the document has a file.
    void EnableBaseUrl(const QColor &background);
    // nullptr until the first refresh, and when the preview module cannot be loaded.
    PreviewBrowser *Browser() const { return brwPreview.get(); }

    PreviewTag Tag() const { return tag; }
    void SetTag(PreviewTag value) { tag = value; }
    // Set from the program's navigation request until the browser announces it.
    bool ProgramNavigation() const { return programNavigation; }

    QLabel *lblPreview() const { return label; }
    QLineEdit *txtPreview() const { return baseUrl; }
    QToolButton *cmdPreview() const { return refreshButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PreviewBrowser *MakeBrowser();
    void ShowBusyPointer(bool busy);
    // Navigates to url, or reloads it when it is the page shown.
    void Show(const QUrl &url);
    // The address of the temporary file at tempPath in the browser's local origin.
    QUrl LocalAddress(PreviewBrowser &browser, const QString &tempPath);

    PreviewTag tag = PreviewTag::Reload;
    bool programNavigation = false;
    QLabel *label;
    QLineEdit *baseUrl;
    QToolButton *refreshButton;
    ContainerPreview *container;
    std::unique_ptr<PreviewBrowser> brwPreview;
    bool browserTried = false;
    bool pointerShown = false;
    QUrl shownUrl;
    std::shared_ptr<const PreviewRoot> root; // what the local origin serves
    QUrl rootAddress;
};
