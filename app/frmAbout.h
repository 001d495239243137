#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the program's name and version, a link to its web page and a credit line.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr, int major = KORVEL_VERSION_MAJOR, int minor = KORVEL_VERSION_MINOR);

    QLabel *lblVersion() const { return version; }
    QLabel *lblLink() const { return link; }
    QPushButton *cmdOK() const { return okButton; }

    // The link's click: opens the program's web page, else puts its address on the clipboard.
    void OpenLink();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *version;
    QLabel *link;
    QPushButton *okButton;
};
