#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the program's name and version, a link to its web page and a credit line.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr, int major = KORVEL_VERSION_MAJOR, int minor = KORVEL_VERSION_MINOR);

    QLabel *lblProductName;
    QLabel *lblVersion;
    QLabel *Image1;
    QLabel *Image2;
    QLabel *Label2;
    QLabel *lblLink;
    QLabel *Label3;
    QLabel *Label1;
    QPushButton *cmdOK;

    // The link's click: opens the program's web page, else puts its address on the clipboard.
    void OpenLink();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
