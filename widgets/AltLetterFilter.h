#pragma once

#include <QObject>

// Watches every key of the program, once installed on the application: an Alt+letter that
// no menu or access key has taken types nothing into a text box. AltGr is a level shift in
// X, not Alt, so the characters it gives still type; Alt with Control is left alone too.
class AltLetterFilter : public QObject {
    Q_OBJECT
public:
    explicit AltLetterFilter(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
