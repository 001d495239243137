// Per-keystroke cost of the editing rules on a small and a large document in a real text
// area: the median time of one Enter, Tab and Shift+Tab on a 50-line block, Home, and a
// try-catch insertion. Each change is undone (untimed) so every run sees the same text.
// Run with QT_QPA_PLATFORM=offscreen.

#include "settings/SettingsStore.h"
#include "templates/KeyboardRules.h"
#include "editor/TextAreaBuffer.h"
#include "templates/JavaTemplates.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Runs = 101;

QString JavaText(int bytes)
{
    static const QStringList lines{
        QStringLiteral("\tpublic void method(int value)"), QStringLiteral("\t{"),
        QStringLiteral("\t\tint total = compute(value) + offset;"), QStringLiteral("\t\tif(total > limit)"),
        QStringLiteral("\t\t\tSystem.out.println(total);"), QStringLiteral("\t}")};
    QString text;
    text.reserve(bytes + 64);
    for (int line = 0; text.size() < bytes; ++line)
        text += lines.at(line % lines.size()) + u'\n';
    return text;
}

struct Operation {
    const char *name;
    std::function<void(EditBuffer &, int middleLine)> prepare; // untimed
    std::function<void(EditBuffer &)> run;
    bool undo;
};

double MedianMicroseconds(EditBuffer &buffer, const Operation &operation, int middleLine)
{
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        operation.prepare(buffer, middleLine);
        QElapsedTimer timer;
        timer.start();
        operation.run(buffer);
        times.push_back(double(timer.nsecsElapsed()) / 1000.0);
        if (operation.undo)
            buffer.Undo();
        QCoreApplication::processEvents();
    }
    std::nth_element(times.begin(), times.begin() + Runs / 2, times.end());
    return times[Runs / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir settingsFolder;
    SettingsStore::UseFile(settingsFolder.filePath(QStringLiteral("Korvel.ini")));
    SettingsStore::Program().SaveSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QStringLiteral("0"));

    const auto caretMidLine = [](EditBuffer &buffer, int line) { buffer.SetSelStart(buffer.LineStart(line) + 5); };
    const auto blockOf50 = [](EditBuffer &buffer, int line) {
        buffer.SetSelection(buffer.LineStart(line) + 3, buffer.LineStart(line + 49) + 3);
    };
    const std::vector<Operation> operations{
        {"Enter", caretMidLine, [](EditBuffer &buffer) { TypedEnter(buffer, ReadCodeFormat()); }, true},
        {"Tab, 50 lines", blockOf50, [](EditBuffer &buffer) { TypedTab(buffer, ReadCodeFormat(), false); }, true},
        {"Shift+Tab, 50 lines", blockOf50, [](EditBuffer &buffer) { TypedTab(buffer, ReadCodeFormat(), true); }, true},
        {"Home", caretMidLine, [](EditBuffer &buffer) { HomeKey(buffer, false, false); }, false},
        {"try-catch", caretMidLine, [](EditBuffer &buffer) { InsertTryCatch(buffer, ReadCodeFormat()); }, true},
    };
    const std::vector<std::pair<const char *, int>> sizes{{"5 KB", 5 * 1024}, {"5 MB", 5 * 1024 * 1024}};

    std::vector<std::vector<double>> medians(operations.size());
    for (const auto &[label, bytes] : sizes) {
        QPlainTextEdit area;
        area.resize(800, 600);
        area.setLineWrapMode(QPlainTextEdit::NoWrap);
        area.setPlainText(JavaText(bytes));
        area.show();
        QCoreApplication::processEvents();
        TextAreaBuffer buffer(&area);
        const int middleLine = area.document()->blockCount() / 2;
        for (std::size_t index = 0; index < operations.size(); ++index)
            medians[index].push_back(MedianMicroseconds(buffer, operations[index], middleLine));
    }

    std::printf("%-22s %12s %12s %8s\n", "median us per op", sizes[0].first, sizes[1].first, "ratio");
    for (std::size_t index = 0; index < operations.size(); ++index) {
        const double small = medians[index][0];
        const double large = medians[index][1];
        std::printf("%-22s %12.1f %12.1f %8.2f\n", operations[index].name, small, large, large / small);
    }
    return 0;
}
