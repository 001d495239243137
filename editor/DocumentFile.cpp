#include "editor/DocumentFile.h"

#include "app/modUtility.h"
#include "platform/SafeRead.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

// A UTF-8 byte order mark is kept as U+FEFF so that it is written back.
bool DecodeUtf8(const QByteArray &bytes, QString &text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

DocumentFormat::LineBreak FirstLineBreak(const QByteArray &bytes)
{
    const auto first = std::find_if(bytes.cbegin(), bytes.cend(), [](char byte) { return byte == '\r' || byte == '\n'; });
    const bool crLf = first != bytes.cend() && *first == '\r' && first + 1 != bytes.cend() && first[1] == '\n';
    return crLf ? DocumentFormat::LineBreak::CrLf : DocumentFormat::LineBreak::Lf;
}

bool FitsLatin1(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar character) { return character.unicode() < 0x100; });
}

} // namespace

DocumentRead ReadDocument(const QString &path)
{
    const modAPI::ReadOutcome read = modAPI::ReadRegularFile(path, LargestDocumentFile);
    switch (read.status) {
    case modAPI::ReadOutcome::Status::CannotOpen:
        return {DocumentRead::Status::CannotOpen, {}, {}};
    case modAPI::ReadOutcome::Status::TooLarge:
        return {DocumentRead::Status::TooLarge, {}, {}};
    case modAPI::ReadOutcome::Status::Read:
        break;
    }

    DocumentFormat format;
    QString text;
    if (!DecodeUtf8(read.bytes, text)) {
        format.encoding = DocumentFormat::Encoding::Latin1;
        text = QString::fromLatin1(read.bytes);
    }
    format.lineBreak = FirstLineBreak(read.bytes);
    // The final line break goes whatever its kind: stripping only the LF of a final CR LF
    // in an LF file would leave a CR that becomes an extra line.
    text = NormalizeLineEnds(text, false);
    if (EndsWith(text, QStringLiteral("\r\n")))
        text.chop(2);
    return {DocumentRead::Status::Read, text, format};
}

modAPI::WriteOutcome WriteDocument(const QString &path, const QString &text, DocumentFormat &format)
{
    DocumentFormat written = format;
    if (written.encoding == DocumentFormat::Encoding::Latin1 && !FitsLatin1(text))
        written.encoding = DocumentFormat::Encoding::Utf8;

    QString onDisk = text + QStringLiteral("\r\n");
    if (written.lineBreak == DocumentFormat::LineBreak::Lf)
        onDisk.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QByteArray bytes = written.encoding == DocumentFormat::Encoding::Latin1 ? onDisk.toLatin1() : onDisk.toUtf8();

    const modAPI::WriteOutcome outcome = modAPI::WriteFileAtomically(path, bytes);
    if (outcome.ok)
        format = written;
    return outcome;
}
