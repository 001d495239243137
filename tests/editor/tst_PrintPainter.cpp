#include "editor/PrintPainter.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <numeric>

namespace {

// Prints text into a PDF on an A4 page without margins: 778 points for the body, room for
// 70 to 100 lines of 8 pt text depending on the fixed-pitch font installed.
PrintResult PrintToPdf(const QString &path, const QString &caption, const QString &text)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    return PrintDocument(&printer, caption, text);
}

QString Tool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString &pdf)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption).match(Tool(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Each page's non-blank lines as laid out on the page.
QList<QStringList> PageLines(const QString &pdf)
{
    QStringList pages = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    QList<QStringList> result;
    for (const QString &page : pages) {
        QStringList lines;
        for (const QString &line : page.split(u'\n')) {
            if (!line.trimmed().isEmpty())
                lines.append(line.trimmed());
        }
        result.append(lines);
    }
    return result;
}

QString NumberedLines(int count)
{
    QStringList lines;
    for (int number = 1; number <= count; ++number)
        lines.append(QStringLiteral("line %1").arg(number, 3, 10, QLatin1Char('0')));
    return lines.join(QStringLiteral("\r\n"));
}

// The numbers of the "line NNN" texts on a page, in page order.
QList<int> LineNumbers(const QStringList &page)
{
    QList<int> numbers;
    for (const QString &line : page) {
        if (line.startsWith(QStringLiteral("line ")))
            numbers.append(line.mid(5).toInt());
    }
    return numbers;
}

// The left edge, in points, of each word on the first page, by word.
QMultiHash<QString, double> WordPositions(const QString &pdf)
{
    QMultiHash<QString, double> positions;
    const QString boxes = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        positions.insert(found.captured(2), found.captured(1).toDouble());
    }
    return positions;
}

} // namespace

class tst_PrintPainter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void long_text_fills_pages_in_order();
    void full_page_gets_no_blank_successor();
    void one_blank_prints_one_page();
    void empty_text_has_no_contents();
    void refused_output_fails();
    void tabs_stop_every_eight_characters();

private:
    QTemporaryDir folder;
    QString caption = QStringLiteral("/home/me/src/Long.java");
};

void tst_PrintPainter::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdfinfo, pdftotext) are needed to read the printed PDF");
}

void tst_PrintPainter::long_text_fills_pages_in_order()
{
    const QString pdf = folder.filePath(QStringLiteral("long.pdf"));
    QCOMPARE(PrintToPdf(pdf, caption, NumberedLines(200)), PrintResult::Printed);
    QCOMPARE(PageCount(pdf), 3);
    const QList<QStringList> pages = PageLines(pdf);
    QCOMPARE(pages.size(), 3);

    QList<int> printed;
    for (int index = 0; index < pages.size(); ++index) {
        const QStringList &page = pages.at(index);
        QCOMPARE(page.first(), QStringLiteral("Korvel - ") + caption); // header at the top
        QVERIFY2(page.last().endsWith(QStringLiteral("Page ") + QString::number(index + 1)), qPrintable(page.last()));
        QCOMPARE(page.filter(QStringLiteral("Page ")).size(), 1);
        printed += LineNumbers(page);
    }
    QList<int> expected(200);
    std::iota(expected.begin(), expected.end(), 1);
    QCOMPARE(printed, expected);
    const int perPage = LineNumbers(pages.at(0)).size();
    QVERIFY2(perPage >= 67 && perPage < 100, qPrintable(QString::number(perPage))); // three pages for 200 lines
    QCOMPARE(LineNumbers(pages.at(1)).size(), perPage);
}

void tst_PrintPainter::full_page_gets_no_blank_successor()
{
    const QString probe = folder.filePath(QStringLiteral("probe.pdf"));
    QCOMPARE(PrintToPdf(probe, caption, NumberedLines(200)), PrintResult::Printed);
    const int perPage = LineNumbers(PageLines(probe).value(0)).size();
    QVERIFY(perPage > 0);

    const QString full = folder.filePath(QStringLiteral("full.pdf"));
    QCOMPARE(PrintToPdf(full, caption, NumberedLines(perPage)), PrintResult::Printed);
    QCOMPARE(PageCount(full), 1);

    const QString overflow = folder.filePath(QStringLiteral("overflow.pdf"));
    QCOMPARE(PrintToPdf(overflow, caption, NumberedLines(perPage + 1)), PrintResult::Printed);
    QCOMPARE(PageCount(overflow), 2);
    QCOMPARE(LineNumbers(PageLines(overflow).value(1)), QList<int>{perPage + 1});
}

void tst_PrintPainter::one_blank_prints_one_page()
{
    const QString pdf = folder.filePath(QStringLiteral("blank.pdf"));
    QCOMPARE(PrintToPdf(pdf, QStringLiteral("Untitled:3"), QStringLiteral(" ")), PrintResult::Printed);
    QCOMPARE(PageCount(pdf), 1);
    QCOMPARE(PageLines(pdf), QList<QStringList>{QStringList({"Korvel - Untitled:3", "Page 1"})});
}

void tst_PrintPainter::empty_text_has_no_contents()
{
    const QString pdf = folder.filePath(QStringLiteral("empty.pdf"));
    QCOMPARE(PrintToPdf(pdf, caption, QString()), PrintResult::NoContents);
    QVERIFY(!QFile::exists(pdf)); // nothing reached the printer
}

void tst_PrintPainter::refused_output_fails()
{
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QCOMPARE(PrintToPdf(folder.filePath(QStringLiteral("missing/folder/out.pdf")), caption, QStringLiteral("text")), PrintResult::Failed);
}

QTEST_MAIN(tst_PrintPainter)

#include "tst_PrintPainter.moc"

// A tab on paper reaches the same column as on screen: "\tA" puts A where eight characters
// would, and "abc\tB" puts B there too; "\t\tC" two stops on.
void tst_PrintPainter::tabs_stop_every_eight_characters()
{
    const QString pdf = folder.filePath(QStringLiteral("tabs.pdf"));
    const QString text = QStringLiteral("1234567 Y\r\n\tA\r\nabc\tB\r\n\t\tC\r\n123456789012345 Z");
    QCOMPARE(PrintToPdf(pdf, caption, text), PrintResult::Printed);
    const QMultiHash<QString, double> at = WordPositions(pdf);
    const double eight = at.value(QStringLiteral("Y"), -1);
    const double sixteen = at.value(QStringLiteral("Z"), -1);
    QVERIFY2(eight > 20 && sixteen > eight, qPrintable(QString::number(eight)));
    QVERIFY2(qAbs(at.value(QStringLiteral("A"), -1) - eight) < 0.5, qPrintable(QString::number(at.value(QStringLiteral("A")))));
    QVERIFY2(qAbs(at.value(QStringLiteral("B"), -1) - eight) < 0.5, qPrintable(QString::number(at.value(QStringLiteral("B")))));
    QVERIFY2(qAbs(at.value(QStringLiteral("C"), -1) - sixteen) < 0.5, qPrintable(QString::number(at.value(QStringLiteral("C")))));
}
