// Any bytes as a document's file. Saving what was read unchanged gives back the same bytes
// whenever the file is well formed (its line breaks all of the style it is read with, one
// ending it), and a saved file always reads back as the text that was saved.
#include "FuzzCheck.h"
#include "FuzzSettings.h"
#include "editor/DocumentFile.h"

#include <QFile>

namespace {

QByteArray ReadBack(const QString &path)
{
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), "the saved file opens");
    return file.readAll();
}

// Only for 8-bit encodings, in which a CR or LF byte is always that character.
bool WellFormed(const QByteArray &bytes, DocumentFormat::LineBreak lineBreak)
{
    if (lineBreak == DocumentFormat::LineBreak::Lf)
        return bytes.endsWith('\n') && !bytes.contains('\r');
    if (!bytes.endsWith("\r\n"))
        return false;
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        const bool lone = bytes[index] == '\r' ? index + 1 == bytes.size() || bytes[index + 1] != '\n'
                                               : bytes[index] == '\n' && (index == 0 || bytes[index - 1] != '\r');
        if (lone)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    static const FuzzSettings settings;
    const QString original = settings.Folder() + QStringLiteral("original.java");
    const QString saved = settings.Folder() + QStringLiteral("saved.java");
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QFile file(original);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(), "the input is written");
    file.close();

    const DocumentRead read = ReadDocument(original);
    if (read.status != DocumentRead::Status::Read)
        return 0;
    DocumentFormat format = read.format;
    Require(WriteDocument(saved, read.text, format).ok, "the text is saved");
    if (WellFormed(bytes, read.format.lineBreak))
        Require(ReadBack(saved) == bytes, "a well-formed file is saved back byte for byte");

    const DocumentRead again = ReadDocument(saved);
    Require(again.status == DocumentRead::Status::Read, "a saved file reads");
    Require(again.text == read.text, "a saved file reads back as the text saved");
    Require(again.format == format, "a saved file reads back in the format it was saved in");
    return 0;
}
