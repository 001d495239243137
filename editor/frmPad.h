#pragma once

#include "commands/CommandMenus.h"
#include "editor/CodeTextArea.h"
#include "document/DocumentFormat.h"
#include "document/DocumentModes.h"
#include "document/FileSnapshot.h"

#include <QFile>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class EditBuffer;
class OpenDocuments;
class PadDiskWatch;
class PadStatusBar;
class PreviewPane;
class DeferredFileDialog;
class QMdiSubWindow;
class QPlainTextEdit;
class QPrinter;

// One editor document: a text area, its status bar and the place of the preview pane, in a
// child window of the main window. It knows nothing of the frame: what the frame must do for
// it (the toolbar, the recent list, dropped files) it asks through its signals.
class frmPad : public QWidget {
    Q_OBJECT
public:
    // Builds a document's menus, whose commands act on that document.
    using MenuMaker = std::function<CommandMenus(frmPad *document)>;

    // Registers in documents, which gives the next document number, takes its menus from
    // makeMenus and starts in the Text environment with the preview layout of the settings.
    // Its creator then fills it and shows it.
    frmPad(OpenDocuments &documents, const MenuMaker &makeMenus, QWidget *parent = nullptr);
    ~frmPad() override;

    int ID() const { return id; }
    // Assigned once at creation; a second assignment is ignored.
    void SetID(int value);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption);
    // A document has a file exactly when its caption does not start with "Untitled:".
    bool HasFile() const;

    DocumentEnvironment Environment() const { return environment; }
    // A value outside the enumeration is taken as Text.
    void SetEnvironment(DocumentEnvironment value);
    PreviewLayout PreviewState() const { return previewState; }
    // A value outside the enumeration is taken as None.
    void SetPreviewState(PreviewLayout value);

    // The text has changed since it was made, loaded or saved.
    bool Modified() const { return modified; }
    void SetModified(bool value) { modified = value; }
    // Replaces the whole text (lines ending in CR LF) without an undo record; Modified follows.
    void LoadText(const QString &text);
    // Holds path open for reading as the document's file, saved back in format and watched
    // for changes against snapshot (what it held when read); the Save As dialog starts in
    // its folder.
    void BindFile(const QString &path, const DocumentFormat &format, const FileSnapshot &snapshot);
    // The document's file, open for reading while the document has one.
    const QFile &FileNumber() const { return file; }
    const DocumentFormat &Format() const { return format; }

    EditBuffer &Buffer() const { return *buffer; }
    QPlainTextEdit *Text1() const { return textArea; }
    PadStatusBar *StatusBar() const { return statusBar; }
    PreviewPane *picPreview() const { return previewPane; }
    // The watch on the document's file for changes made outside the editor.
    PadDiskWatch &DiskWatcher() const { return *diskWatch; }
    // The Save As dialog.
    DeferredFileDialog *CommDlg() const { return saveDialog; }
    // The preview's refresh timer, armed by a change of the text.
    const QTimer &tmrUpdate() const { return updateTimer; }
    const CommandMenus &Menus() const { return menus; }
    QMdiSubWindow *SubWindow() const;

    QSize sizeHint() const override;
    void UpdateSettings();
    void ShowRecentFiles(const QStringList &entries);

    bool Save();
    bool SaveAs(const QString &PreferredFilename = QString());
    QString ShowSaveDialog(const QString &proposed);
    bool WriteDocumentFile(const QString &path);
    // File > Print: the print dialog, then PrintTo.
    void Print();
    // Prints the document on a printer already set up, telling the user what went wrong.
    void PrintTo(QPrinter *printer);

    QStringList SelectLines(bool Highlight);
    int CountTabs(const QString &str);

    void UpdateLineColumn();
    void GoToLine();

    // The save prompt: true when the document may close (saved, or changes discarded).
    bool QueryClose();
    // Closes the document without asking again, after QueryClose allowed it.
    void Unload();

signals:
    // The toolbar should show state: the environment changed, or the text area got the focus.
    void ToolbarStateChanged(ToolbarState state);
    // The text was written to path, which is now the document's file.
    void Saved(const QString &path);
    // The document left the open documents and is closing.
    void Unloaded();
    // Files were dropped on the document, to be opened in this order.
    void FilesDropped(const QStringList &paths);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void ConnectMenus();
    void LayOut();
    void UpdateMenus();
    void TextChanged();
    void RefreshPreview();
    void ArmPreviewTimer();
    bool KeyDown(QKeyEvent *event);
    void RebindFile(const QString &path);

    CodeTextArea *textArea;
    PadStatusBar *statusBar;
    PreviewPane *previewPane;
    DeferredFileDialog *saveDialog;
    QTimer lineTimer;
    QTimer updateTimer;
    bool modified = false;
    QFile file;
    DocumentFormat format;
    int lastSelStart = 0;
    bool shiftHeld = false;
    int id = 0;
    DocumentEnvironment environment = DocumentEnvironment::Text;
    PreviewLayout previewState = PreviewLayout::None;
    bool unloading = false;
    EditBuffer *buffer;
    PadDiskWatch *diskWatch;
    OpenDocuments &documents;
    CommandMenus menus;
};
