#pragma once

#include <QProxyStyle>

// The program's style: the one Qt chose (the desktop's, or the user's -style), whose
// standard pictures are made when first drawn. Qt's widgets ask for theirs as they are built
// (a toolbar its overflow arrow, a document window every picture of its title bar's menu),
// and the base style reads each picture's files at every size for it, mostly for pictures
// that are never drawn.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Makes the application's style the deferring form of the style it has, once.
    static void Install();

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    explicit DeferredIconStyle(QStyle *base);
};
