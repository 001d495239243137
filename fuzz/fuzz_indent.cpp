// Any text, selection, indent unit and brace format, and any Java template inserted there:
// the measurements stay inside the text, the template goes in as one change that a single
// undo takes back, and the selection it leaves lies inside the new text.
#include "FuzzCheck.h"
#include "settings/modUtility.h"
#include "document/DocumentBuffer.h"
#include "templates/IndentEngine.h"
#include "templates/JavaTemplates.h"

#include <QGuiApplication>

namespace {

constexpr size_t Header = 7;

int Number(const unsigned char *data)
{
    return data[0] << 8 | data[1];
}

bool SelectionInside(const EditBuffer &buffer)
{
    return buffer.SelStart() >= 0 && buffer.SelLength() >= 0 && buffer.SelStart() + buffer.SelLength() <= buffer.Length();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    if (size < Header)
        return 0;
    const CodeFormat format{(data[1] & 1) != 0, IndentUnit(data[0] % 11 - 2)};
    const bool highlight = data[1] & 2;
    const auto &items = JavaMenu().items;
    const JavaTemplate item = items[data[2] % items.size()].item;
    const QString text = NormalizeLineEnds(QString::fromUtf8(reinterpret_cast<const char *>(data + Header), static_cast<qsizetype>(size - Header)), false);

    DocumentBuffer measured(text);
    const int start = Number(data + 3) % (measured.Length() + 1);
    const int end = Number(data + 5) % (measured.Length() + 1);
    measured.SetSelection(start, end);
    Require(!SelectLines(measured, highlight).isEmpty(), "SelectLines gives at least one line");
    Require(SelectionInside(measured), "SelectLines leaves the selection inside the text");
    Require(CountTabs(measured, format, QString()) >= 0, "CountTabs counts");
    Require(SelectionInside(measured), "CountTabs leaves the selection inside the text");
    BlockPrefix(measured, format, -1);
    BlockSuffix(measured, format, -1);

    DocumentBuffer buffer(text);
    const QString before = buffer.Text();
    buffer.SetSelection(start, end);
    InsertJavaTemplate(buffer, format, item);
    Require(SelectionInside(buffer), "the template leaves its selection inside the text");
    Require(buffer.Text() != before, "the template inserts something");
    buffer.Undo();
    Require(buffer.Text() == before, "one undo takes the template back");
    return 0;
}
