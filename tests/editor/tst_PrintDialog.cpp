#include "support/DocumentWindows.h"
#include "support/ModalAnswer.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>

// File > Print through the real print dialog: on a machine without a print server its one
// printer is "Print to File (PDF)", and it must stay offered.
class tst_PrintDialog : public QObject {
    Q_OBJECT
private slots:
    void prints_to_pdf_through_the_dialog();
};

void tst_PrintDialog::prints_to_pdf_through_the_dialog()
{
    MainWindowFixture fixture;
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("Hello.java"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("class Hello {\n\tint printedThroughTheDialog;\n}\n");
    file.close();
    frmPad *document = OpenFile(source);
    QVERIFY(document);

    const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
    bool offered = false;
    WhenModal<QPrintDialog>([&](QPrintDialog *dialog) {
        for (QComboBox *printers : dialog->findChildren<QComboBox *>()) {
            const int toFile = printers->findText(QStringLiteral("Print to File (PDF)"));
            if (toFile >= 0) {
                offered = true;
                printers->setCurrentIndex(toFile);
            }
        }
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
            name->setText(pdf);
        dialog->accept();
    });
    document->Print();
    QVERIFY(offered);
    QTRY_VERIFY(QFile::exists(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains(QStringLiteral("printedThroughTheDialog")), qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("Korvel - ") + source));
}

QTEST_MAIN(tst_PrintDialog)
#include "tst_PrintDialog.moc"
