// Any bytes as a document's file. Saving what was read unchanged gives back the same bytes
// whenever the reader lets the file be saved and the file is well formed (its line breaks all
// of the style it is read with, one ending it); a saved file reads back as the text saved.
// Every fourth run of 64 inputs reads them under a small size limit instead, where a file
// is refused exactly when it is larger than the limit.
#include "FuzzCheck.h"
#include "FuzzSettings.h"
#include "document/DocumentFile.h"

#include <QFile>

namespace {

QByteArray ReadBack(const QString &path)
{
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), "the saved file opens");
    return file.readAll();
}

// The file's code units: bytes, or after the byte order mark 16-bit units, in which a CR or
// LF unit is always that character.
QString Units(const QByteArray &bytes, DocumentFormat::Encoding encoding)
{
    if (encoding == DocumentFormat::Encoding::Utf8 || encoding == DocumentFormat::Encoding::Latin1)
        return QString::fromLatin1(bytes);
    const bool little = encoding == DocumentFormat::Encoding::Utf16LittleEndian;
    QString units;
    for (qsizetype index = 2; index + 1 < bytes.size(); index += 2) {
        const auto first = static_cast<unsigned char>(bytes[index]);
        const auto second = static_cast<unsigned char>(bytes[index + 1]);
        units += QChar(little ? second << 8 | first : first << 8 | second);
    }
    return units;
}

bool WellFormed(const QString &units, DocumentFormat::LineBreak lineBreak)
{
    if (lineBreak == DocumentFormat::LineBreak::Lf)
        return units.endsWith(u'\n') && !units.contains(u'\r');
    if (!units.endsWith(u"\r\n"))
        return false;
    for (qsizetype index = 0; index < units.size(); ++index) {
        const bool lone = units[index] == u'\r' ? index + 1 == units.size() || units[index + 1] != u'\n'
                                                : units[index] == u'\n' && (index == 0 || units[index - 1] != u'\r');
        if (lone)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    static FuzzSettings settings;
    const QString original = settings.Folder() + QStringLiteral("original.java");
    const QString saved = settings.Folder() + QStringLiteral("saved.java");
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QFile file(original);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(), "the input is written");
    file.close();

    // The limit changes once per run, so that few inputs cost a settings write.
    static unsigned turn = 0;
    const unsigned run = turn++ / 64;
    const qint64 limit = run % 4 != 3 ? 0 : run % 8 == 3 ? 64 : 1024;
    settings.Use(QStringLiteral("Editor"), QStringLiteral("MaxFileBytes"), QString::number(limit));
    const DocumentRead read = ReadDocument(original);
    Require((read.status == DocumentRead::Status::TooLarge) == (limit != 0 && bytes.size() > limit),
            "a file is refused as too large exactly when it is larger than the limit");
    // A save may add bytes (a final line break), which the limit could then refuse.
    if (limit != 0)
        return 0;
    // A file a save would change opens read-only, and is never saved.
    if (read.status != DocumentRead::Status::Read || read.readOnly)
        return 0;
    DocumentFormat format = read.format;
    Require(WriteDocument(saved, read.text, format).ok, "the text is saved");
    if (WellFormed(Units(bytes, read.format.encoding), read.format.lineBreak))
        Require(ReadBack(saved) == bytes, "a well-formed file is saved back byte for byte");

    const DocumentRead again = ReadDocument(saved);
    Require(again.status == DocumentRead::Status::Read && !again.readOnly, "a saved file reads and can be saved");
    Require(again.text == read.text, "a saved file reads back as the text saved");
    Require(again.format == format, "a saved file reads back in the format it was saved in");
    return 0;
}
