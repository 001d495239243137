#pragma once

#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QStringList>

// A file dialog that is built the first time it is shown. Building a QFileDialog lists and
// watches its folder and loads its icons, which is most of a window's start-up; until it is
// shown, its settings are plain members. The names follow QFileDialog's.
class DeferredFileDialog : public QObject {
    Q_OBJECT
public:
    explicit DeferredFileDialog(QWidget *parent);

    void setWindowTitle(const QString &title);
    void setAcceptMode(QFileDialog::AcceptMode mode);
    void setFileMode(QFileDialog::FileMode mode);
    void setOption(QFileDialog::Option option, bool on = true);
    void setNameFilter(const QString &filter) { setNameFilters({filter}); }
    void setNameFilters(const QStringList &filters);
    void setDefaultSuffix(const QString &suffix);
    QString defaultSuffix() const { return suffix; }
    void setDirectory(const QString &folder);
    // The folder the dialog opens in: the last one set, or the one the user last chose from.
    QString directory() const;
    void selectFile(const QString &name);

    // Shows the dialog modally; QDialog::Accepted or Rejected.
    int exec();
    QStringList selectedFiles() const;

private:
    QFileDialog *Dialog();

    QWidget *owner;
    QPointer<QFileDialog> dialog;
    QString title;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QFileDialog::Options options;
    QStringList filters;
    QString suffix;
    QString folder;
    QString selection;
};
