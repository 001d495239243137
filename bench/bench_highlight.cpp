// Cost of syntax highlighting in a real text area, with it on and off: one keystroke in the
// middle of a 5 MB Java text (median, after the text is fully coloured), a keystroke that
// opens a comment at the top (the state change runs through the whole text), and a 5 MB
// paste into an empty area: the time the paste holds the window, the longest single slice
// of the colouring that follows, and the time until the colouring is complete.
// The same figures for a bare QPlainTextEdit are given first, as the floor.
// Run with QT_QPA_PLATFORM=offscreen.

#include "settings/SettingsStore.h"
#include "editor/CodeTextArea.h"
#include "document/SyntaxHighlighter.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Keystrokes = 101;

QString JavaText(int bytes)
{
    static const QStringList lines{
        QStringLiteral("    // Adds the value."), QStringLiteral("    @Override public int method(int value) {"),
        QStringLiteral("        String label = \"total: \\\"\" + value;"), QStringLiteral("        return value * 0x1F + 7L; // scaled"),
        QStringLiteral("    }"), QString()};
    QString text;
    text.reserve(bytes + 64);
    for (int line = 0; text.size() < bytes; ++line)
        text += lines.at(line % lines.size()) + u'\n';
    return text;
}

// Runs the event loop until the highlighter (if any) has no work left; the longest
// event-loop turn in ms.
double SettleLongestTurn(const SyntaxHighlighter *highlighter)
{
    double longest = 0;
    while (highlighter != nullptr && highlighter->Pending()) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, turn.nsecsElapsed() / 1e6);
    }
    return longest;
}

double MedianKeystroke(QPlainTextEdit &area, int position)
{
    std::vector<double> times;
    for (int run = 0; run < Keystrokes; ++run) {
        QTextCursor cursor = area.textCursor();
        cursor.setPosition(position);
        area.setTextCursor(cursor);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&area, Qt::Key_X);
        times.push_back(timer.nsecsElapsed() / 1e3);
        area.undo();
        QCoreApplication::processEvents();
    }
    std::nth_element(times.begin(), times.begin() + Keystrokes / 2, times.end());
    return times[Keystrokes / 2];
}

void Measure(const char *name, QPlainTextEdit &area, const SyntaxHighlighter *highlighter, const QString &text)
{
    area.resize(800, 600);
    area.show();
    QApplication::clipboard()->setText(text);

    QElapsedTimer clock;
    clock.start();
    area.paste();
    const double paste = clock.nsecsElapsed() / 1e6;
    const double longest = SettleLongestTurn(highlighter);
    const double coloured = clock.nsecsElapsed() / 1e6;

    const double middle = MedianKeystroke(area, int(text.size() / 2));
    clock.restart();
    QTextCursor top(area.document());
    top.insertText(QStringLiteral("/*"));
    const double opening = clock.nsecsElapsed() / 1e6;
    const double openingTurn = SettleLongestTurn(highlighter);
    const double openingDone = clock.nsecsElapsed() / 1e6;

    std::printf("%-18s paste %8.1f ms  longest slice %6.1f ms  coloured after %8.1f ms\n", name, paste, longest, coloured);
    std::printf("                   keystroke %6.1f us (median)   '/*' at the top %6.1f ms, longest slice %6.1f ms, done after %8.1f ms\n",
                middle, opening, openingTurn, openingDone);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir settingsFolder;
    SettingsStore::UseFile(settingsFolder.filePath(QStringLiteral("Korvel.ini")));
    const QString text = JavaText(5 * 1024 * 1024);
    std::printf("%lld characters, %lld lines\n", (long long)text.size(), (long long)text.count(u'\n'));
    {
        QPlainTextEdit bare;
        Measure("plain text area", bare, nullptr, text);
    }
    for (const bool highlighting : {false, true}) {
        SettingsStore::Program().SaveSetting(QStringLiteral("Editor"), QStringLiteral("SyntaxHighlighting"),
                                             highlighting ? QStringLiteral("True") : QStringLiteral("False"));
        CodeTextArea area;
        area.SetEnvironment(DocumentEnvironment::Java);
        Measure(highlighting ? "highlighting on" : "highlighting off", area, area.Highlighter(), text);
    }
    return 0;
}
